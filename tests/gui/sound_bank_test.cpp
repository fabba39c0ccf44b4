// Guards the sound banks: files are bound once at start-up, a missing or broken file stays
// silent without a crash, and the recording fake keeps the order of requests.

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "recording_sound_bank.h"
#include "ui/modules/sound_banks.h"

using namespace zorbix;
using test::RecordingSoundBank;

namespace {

// A 0.05 s mono 8-bit silent wave file.
QByteArray tinyWave() {
    const quint32 samples = 400;
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    u32(36 + samples);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // sample rate
    u32(8000);  // byte rate
    u16(1);     // block align
    u16(8);     // bits
    wav.append("data");
    u32(samples);
    wav.append(QByteArray(int(samples), char(0x80)));
    return wav;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString fileOf(Sound s) {
    return QString::fromLatin1(soundFileName(s).data(), qsizetype(soundFileName(s).size()));
}

}  // namespace

class SoundBankTest : public QObject {
    Q_OBJECT
private slots:
    void missingFilesAreSilent() {
        QTemporaryDir empty;
        QtSoundBank bank(empty.path());
        for (int i = 0; i < kSoundCount; ++i) {
            QVERIFY(!bank.isBound(Sound(i)));
            bank.play(Sound(i));
            bank.stop(Sound(i));
        }
        bank.play(Sound::Jackpot, 3);
    }

    // The master volume reaches every player, also one bound after it was set; the steps are
    // even to the ear, so each is a smaller share of the amplitude than of the percent.
    void volumeReachesEveryPlayer() {
        QTemporaryDir dir;
        for (Sound s : {Sound::Coins, Sound::Loser, Sound::Jackpot})
            write(QDir(dir.path()).filePath(fileOf(s)), tinyWave());
        QtSoundBank bank(dir.path());
        QCOMPARE(bank.effectVolume(Sound::Coins), 1.0f);
        float louder = 1.0f;
        for (int percent : {75, 50, 25, 0}) {
            bank.setVolume(percent);
            const float level = bank.effectVolume(Sound::Coins);
            for (Sound s : {Sound::Loser, Sound::Jackpot}) QCOMPARE(bank.effectVolume(s), level);
            QVERIFY2(level < louder && level <= percent / 100.0f,
                     qPrintable(QString::number(level)));
            louder = level;
        }
        QCOMPARE(bank.effectVolume(Sound::Coins), 0.0f);
        bank.setVolume(100);
        QCOMPARE(bank.effectVolume(Sound::Jackpot), 1.0f);
    }

    void onlyPresentFilesAreBound() {
        QTemporaryDir dir;
        write(QDir(dir.path()).filePath(fileOf(Sound::SlotLever)), tinyWave());
        write(QDir(dir.path()).filePath(fileOf(Sound::WheelStop)), "not a wave file");
        QtSoundBank bank(dir.path());
        QVERIFY(bank.isBound(Sound::SlotLever));
        QVERIFY(bank.isBound(Sound::WheelStop));
        QVERIFY(!bank.isBound(Sound::Jackpot));
        // A broken file fails quietly; playing it, or anything, does not crash.
        bank.play(Sound::WheelStop);
        bank.play(Sound::SlotLever, 3);
        bank.stop(Sound::SlotLever);
        QTest::qWait(50);  // let the players report their load status
        bank.play(Sound::WheelStop);
        bank.play(Sound::SlotLever, 0);
    }

    void factoryAlwaysGivesABank() {
        QTemporaryDir empty;
        std::unique_ptr<SoundBank> bank = makeSoundBank(empty.path());
        QVERIFY(bank);
        bank->play(Sound::Coins);
    }

    void recordingBankKeepsRequestsInOrder() {
        RecordingSoundBank bank;
        SoundBank& asBank = bank;
        asBank.play(Sound::SlotLever);
        asBank.play(Sound::Jackpot, 3);
        asBank.stop(Sound::Jackpot);
        using E = RecordingSoundBank::Event;
        const std::vector<E> expected = {{E::Play, Sound::SlotLever, 1},
                                         {E::Play, Sound::Jackpot, 3},
                                         {E::Stop, Sound::Jackpot, 0}};
        QCOMPARE(bank.events, expected);
    }
};

QTEST_MAIN(SoundBankTest)
#include "sound_bank_test.moc"
