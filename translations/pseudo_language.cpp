// Writes the pseudo-language: every text of the English source file with its letters accented
// and each line lengthened by 40%, so a layout is proved against texts longer than any real
// translation and a text that never went through tr() shows up unaccented.
//
//   pseudo_language IN.ts OUT.ts
//
// Placeholders (%1, %n, %L1), markup (<b>, &amp;), access keys (&File) and line breaks stay as
// they are, so the texts still work where the program fills them in.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstdio>

namespace {

QChar accented(QChar c) {
    static const QHash<QChar, QChar> map = [] {
        const QString plain = QStringLiteral("aeiouycnszAEIOUYCNSZ");
        const QString marked = QStringLiteral("áéîöüýçñšžÅÉÎÖÜÝÇÑŠŽ");
        QHash<QChar, QChar> m;
        for (qsizetype i = 0; i < plain.size(); ++i) m.insert(plain[i], marked[i]);
        return m;
    }();
    return map.value(c, c);
}

// The length of a placeholder, tag or entity starting at `i`, 0 when none does.
qsizetype keptAt(const QString& s, qsizetype i) {
    const QChar c = s[i];
    if (c == u'%' && i + 1 < s.size()) {
        qsizetype j = i + 1;
        if (j < s.size() && s[j] == u'L') ++j;
        if (j < s.size() && s[j] == u'n') return j + 1 - i;
        const qsizetype digits = j;
        while (j < s.size() && s[j].isDigit()) ++j;
        return j > digits ? j - i : 0;
    }
    if (c == u'<') {
        const qsizetype end = s.indexOf(u'>', i);
        return end > i ? end + 1 - i : 0;
    }
    if (c == u'&' && i + 1 < s.size()) {
        const qsizetype semi = s.indexOf(u';', i);
        if (semi > i + 1 && semi - i <= 8 && s.mid(i + 1, semi - i - 1).isLower())
            return semi + 1 - i;
        return 2;  // an access key: the letter after it stays as written
    }
    return 0;
}

QString pseudoLine(const QString& line) {
    static const QString filler = QStringLiteral("ĺörém îpšüm ðölör šît ámét ");
    QString out;
    int shown = 0;
    for (qsizetype i = 0; i < line.size();) {
        if (const qsizetype kept = keptAt(line, i)) {
            out += line.mid(i, kept);
            i += kept;
            ++shown;
            continue;
        }
        if (line[i] != u'\r') ++shown;
        out += accented(line[i++]);
    }
    if (line.trimmed().isEmpty()) return out;
    const bool cr = out.endsWith(u'\r');
    if (cr) out.chop(1);
    const int extra = int(std::ceil(shown * 0.4));
    // A text of words grows by words, so it wraps as a translation would.
    const QString tail = (line.contains(u' ') ? QStringLiteral(" ") : QString()) + filler;
    for (int k = 0; k < extra; ++k) out += tail[k % tail.size()];
    if (cr) out += u'\r';
    return out;
}

// The text of the element just opened: lupdate writes a carriage return as <byte value="xd"/>.
QString readText(QXmlStreamReader& r) {
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isCharacters()) {
            text += r.text();
        } else if (r.isStartElement() && r.name() == QLatin1String("byte")) {
            const QString value = r.attributes().value(QStringLiteral("value")).toString();
            text += QChar(char16_t(value.mid(1).toUShort(nullptr, 16)));
        } else if (r.isEndElement() && r.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

QString pseudo(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = pseudoLine(line);
    return lines.join(u'\n');
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pseudo_language IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(args[1]);
    QFile out(args[2]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo_language: cannot open %s or %s\n", qPrintable(args[1]),
                     qPrintable(args[2]));
        return 1;
    }
    QXmlStreamReader r(&in);
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    w.writeStartElement(QStringLiteral("TS"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    w.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    QString source, comment;
    bool numerus = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == u"context") {
                w.writeStartElement(QStringLiteral("context"));
            } else if (name == u"name") {
                w.writeTextElement(QStringLiteral("name"), r.readElementText());
            } else if (name == u"message") {
                numerus = r.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
                source.clear();
                comment.clear();
            } else if (name == u"source") {
                source = readText(r);
            } else if (name == u"comment") {
                comment = readText(r);
            }
        } else if (r.isEndElement()) {
            const auto name = r.name();
            if (name == u"context") {
                w.writeEndElement();
            } else if (name == u"message") {
                w.writeStartElement(QStringLiteral("message"));
                if (numerus) w.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                w.writeTextElement(QStringLiteral("source"), source);
                if (!comment.isNull()) w.writeTextElement(QStringLiteral("comment"), comment);
                w.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    w.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
                    w.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
                } else {
                    w.writeCharacters(pseudo(source));
                }
                w.writeEndElement();
                w.writeEndElement();
            }
        }
    }
    w.writeEndDocument();
    if (r.hasError()) {
        std::fprintf(stderr, "pseudo_language: %s: %s\n", qPrintable(args[1]),
                     qPrintable(r.errorString()));
        return 1;
    }
    return 0;
}
