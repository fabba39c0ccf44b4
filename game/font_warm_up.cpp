/*
 * A worker reads the font configuration, signals m_configured, then blocks until release() hands
 * it faces or nothing; without that call it would never end.
 */
#include "game/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace zorbix {

FontWarmUp::FontWarmUp()
    : m_configured(m_configuredSet.get_future()),
      m_worker(std::async(std::launch::async, [this, ready = m_appReady.get_future()]() mutable {
          FcInit();
          m_configuredSet.set_value();
          const std::optional<std::vector<QFont>> faces = ready.get();
          if (!faces) return;  // the program ends before its window
          QFontDatabase::families();
          for (const QFont& face : *faces) (void)QFontMetricsF(face).height();
      })) {}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::fillDatabase(std::vector<QFont> faces) { release(std::move(faces)); }

void FontWarmUp::wait() {
    release(std::nullopt);
    if (m_worker.valid()) m_worker.wait();
}

// A promise can be set only once, so the first call wins: wait() after fillDatabase() leaves the
// faces in place and just waits for the worker.
void FontWarmUp::release(std::optional<std::vector<QFont>> faces) {
    if (m_released) return;
    m_released = true;
    m_appReady.set_value(std::move(faces));
}

}  // namespace zorbix
