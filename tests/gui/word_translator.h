#pragma once
// A translation of a few texts of one context, as a compiled .qm file would give them, for
// tests that look at a window or a message in another language.

#include <QHash>
#include <QString>
#include <QTranslator>

namespace zorbix::test {

class WordTranslator : public QTranslator {
public:
    WordTranslator(const char* context, QHash<QString, QString> words)
        : m_context(context), m_words(std::move(words)) {}
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, m_context) == 0 ? m_words.value(QString::fromUtf8(source))
                                                : QString();
    }
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
    QHash<QString, QString> m_words;
};

}  // namespace zorbix::test
