#pragma once
// The settings tests' common ground: a private data folder per test, on the shared file
// helpers and write-step fakes.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "failing_ops.h"
#include "file_bytes.h"

namespace zorbix::test {

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
    QDir dir() const { return QDir(m_tmp.path()); }
    QString path(const char* name) const { return dir().filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_tmp;
};

}  // namespace zorbix::test
