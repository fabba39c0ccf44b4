#pragma once
// "Language": the player picks the game's language, or leaves it to the desktop. The windows
// are built once in one language, so the choice takes effect at the next start, as the dialog
// says.

#include <QDialog>
#include <QString>
#include <vector>

#include "ui/platform/translations.h"

class QRadioButton;

namespace zorbix {

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    // `chosen` is the stored choice, empty for the desktop's language.
    LanguageDialog(const std::vector<GameLanguage>& languages, const QString& chosen,
                   QWidget* parent = nullptr);

    // The checked choice: a language code, or empty for the desktop's.
    QString chosen() const;

private:
    QRadioButton* m_desktop = nullptr;
    std::vector<std::pair<QRadioButton*, QString>> m_languages;
};

}  // namespace zorbix
