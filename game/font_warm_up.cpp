/*
 * A worker loads Fontconfig, then releases the waiters.
 */
#include "game/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include "ui/platform/background_work.h"

namespace zorbix {

// m_worker must stay declared last: its thread uses the promise at once.
FontWarmUp::FontWarmUp()
    : m_configured(m_configuredSet.get_future()), m_worker(std::async(std::launch::async, [this] {
          useEveryCore();
          FcInit();
          m_configuredSet.set_value();
      })) {}

}  // namespace zorbix
