#include "ui/platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "ui/platform/text_room.h"

namespace zorbix {

namespace {

constexpr char kFilePrefix[] = "zorbix_";

// Gives each window room for its texts the first time it is shown, after its own code has
// placed and filled it.
class RoomMaker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && w->isWindow() && !w->property(kDone).toBool()) {
            w->setProperty(kDone, true);
            makeRoomForTexts(w);
        }
        // A label placed without a layout that changes its text asks its parent for a new
        // layout; the texts of a window already shown get their room again then.
        if (event->type() == QEvent::LayoutRequest && !w->layout() &&
            w->window()->property(kDone).toBool())
            makeRoomForChildren(w);
        return false;
    }

private:
    static constexpr char kDone[] = "zorbixTextRoom";
};

// "de-AT" and "de_AT" are the same language; files use the underscore.
QString fileCode(QString code) { return code.replace(u'-', u'_'); }

}  // namespace

const std::vector<GameLanguage>& gameLanguages() {
    static const std::vector<GameLanguage> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
    };
    return languages;
}

QString pickLanguage(const QString& chosen, const QStringList& uiLanguages,
                     const QStringList& available) {
    // The player's own choice first, then the desktop's languages in their order.
    QStringList wanted = uiLanguages;
    if (!chosen.isEmpty()) wanted.prepend(chosen);
    for (const QString& code : wanted) {
        const QString full = fileCode(code);
        const QString language = full.section(u'_', 0, 0);
        if (available.contains(full)) return full;
        if (language == QLatin1String(kEnglish)) break;
        if (available.contains(language)) return language;
    }
    return QString::fromLatin1(kEnglish);
}

QStringList availableLanguages(const QString& dir) {
    QStringList codes{QString::fromLatin1(kEnglish)};
    const QStringList files = QDir(dir).entryList({QStringLiteral("zorbix_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        const QString code = file.mid(int(sizeof kFilePrefix) - 1).chopped(3);
        if (!codes.contains(code)) codes << code;
    }
    return codes;
}

bool installTranslations(QCoreApplication& app, const QString& code, const QString& dir) {
    if (code == QLatin1String(kEnglish)) return false;
    auto* game = new QTranslator(&app);
    if (!game->load(QString::fromLatin1(kFilePrefix) + code, dir)) {
        delete game;
        return false;
    }
    QCoreApplication::installTranslator(game);
    app.installEventFilter(new RoomMaker(&app));
    // Qt's own texts in the same language; without Debian's translations they stay English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(QStringLiteral("qtbase_") + code.section(u'_', 0, 0),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

void removeTranslations(QCoreApplication& app) {
    for (QTranslator* t : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    for (QObject* o : app.children())
        if (dynamic_cast<RoomMaker*>(o)) delete o;
}

}  // namespace zorbix
