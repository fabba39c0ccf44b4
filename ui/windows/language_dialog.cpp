/*
 * Offers a radio button for the desktop's language and one for each language given, above a note
 * and the OK and Cancel buttons. Each language button is kept beside its code, so chosen() can
 * turn the checked button back into a code. Nothing is stored or switched here: chosen() reports
 * the buttons' state whether the dialog was accepted or rejected.
 */
#include "ui/windows/language_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorbix {

LanguageDialog::LanguageDialog(const std::vector<GameLanguage>& languages, const QString& chosen,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName("LanguageDialog");
    setWindowTitle(tr("Language"));
    setAccessibleName(tr("Language"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_desktop = new QRadioButton(tr("The desktop's language"), this);
    m_desktop->setObjectName("LanguageDesktop");
    // Checked before the languages are added, so it stays checked when `chosen` matches no listed
    // code; a matching language unchecks it in the loop below.
    m_desktop->setChecked(true);
    layout->addWidget(m_desktop);
    for (const GameLanguage& language : languages) {
        // Each language under its own name, so a player who cannot read the current one finds
        // theirs.
        auto* button = new QRadioButton(language.name, this);
        button->setObjectName(QStringLiteral("Language_%1").arg(language.code));
        // Checked once among its siblings, which then uncheck each other.
        layout->addWidget(button);
        button->setChecked(language.code == chosen);
        m_languages.emplace_back(button, language.code);
    }
    auto* note = new QLabel(tr("The game speaks the chosen language from its next start."));
    note->setObjectName("LanguageNote");
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString LanguageDialog::chosen() const {
    for (const auto& [button, code] : m_languages)
        if (button->isChecked()) return code;
    // With no language button checked the desktop's is, and an empty string stands for it.
    return {};
}

}  // namespace zorbix
