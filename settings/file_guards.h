#pragma once
// Guards around the game's own file access: folders and files that only their owner can open,
// whatever the umask, and reading that never waits on something that is not a plain file (a
// pipe would block the window for ever in open()).

#include <QFile>
#include <QString>

#include "settings/status.h"

namespace zorbix {

inline constexpr QFile::Permissions kPrivateFileMode = QFile::ReadOwner | QFile::WriteOwner;

// Creates `path` and any missing parent folder with mode 0700; a folder that exists keeps the
// mode it has, which may be one its owner chose.
Status createPrivateFolder(const QString& path);

// Creates a new empty file of mode 0600. Refuses a name that exists already, a symbolic link
// included, so the file created is the one that will be written.
Status createPrivateFile(const QString& path);

// Opens `path` for reading when it is a regular file (a link to one is followed). Anything else
// is refused before it is opened, and the open itself does not block, so a pipe planted in
// between cannot hang the caller either. Returns why not as a phrase for "Could not read X:
// ...", empty on success.
QString openRegularFile(const QString& path, QFile& file);

}  // namespace zorbix
