/*
 * Turns a module's short name into a path and loads that shared library at run time. Preloading
 * and entry lookup build the path the same way, so a library loaded early is already in the
 * process when its entry point is looked up.
 */
#include "ui/platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "product/product.h"

namespace zorbix {

// The texts of this part, one translator context.
struct ModulesText {
    Q_DECLARE_TR_FUNCTIONS(Modules)
};

QString moduleDir() {
    const QString overridden = qEnvironmentVariable("ZORBIX_MODULE_DIR");
    if (!overridden.isEmpty()) return overridden;
    const QDir exe(QCoreApplication::applicationDirPath());
    const QString buildTree = exe.absoluteFilePath(QStringLiteral("../modules"));
    if (QFileInfo(buildTree).isDir()) return QDir::cleanPath(buildTree);
    return QDir::cleanPath(
        exe.absoluteFilePath(QString::fromLatin1(product::kInstalledModulesFromPrograms)));
}

namespace {

QString modulePath(const char* name) {
    return QDir(moduleDir()).filePath(QString::fromLatin1(name) + QStringLiteral(".so"));
}

}  // namespace

void preloadModule(const char* name) {
    // Destroying a QLibrary does not unload it, so the library outlives this local object.
    QLibrary module(modulePath(name));
    (void)module.load();
}

QFunctionPointer moduleEntry(const char* name, const char* symbol, QString* why) {
    const QString path = modulePath(name);
    if (!QFileInfo(path).isFile()) {
        if (why) *why = ModulesText::tr("module not found: %1").arg(path);
        return nullptr;
    }
    // Never unloaded: the objects it makes live until the program ends.
    QLibrary module(path);
    if (!module.load()) {
        if (why) *why = module.errorString();
        return nullptr;
    }
    QFunctionPointer entry = module.resolve(symbol);
    // The reason is written on failure only; after a success the caller's string is left as it
    // was.
    if (!entry && why) *why = module.errorString();
    return entry;
}

}  // namespace zorbix
