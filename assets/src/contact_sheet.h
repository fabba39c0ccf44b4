// One overview picture of every generated picture, for reviewers.
#pragma once

#include <QString>

namespace zorbix {

// Reads the pictures already written into pictureDir and lays them out in one PNG.
bool writeContactSheet(const QString& pictureDir, const QString& file);

}  // namespace zorbix
