// Guards the Reduced Motion switch: it reaches the drawing at once, is remembered in
// zorbix.conf for the next start, and a zorbix.conf that cannot be read is reported and left
// as it is rather than replaced.

#include <QAction>
#include <QSettings>

#include "file_bytes.h"
#include "game_rig.h"
#include "ui/cabinet/reel_animator.h"
#include "ui/cabinet/win_show.h"

using namespace zorbix;
using namespace zorbix::test;

// The tests flip the switch through its menu action, as a player would, then look for the result
// in the running window and in the zorbix.conf of the rig's data folder.
class ReducedMotionTest : public QObject {
    Q_OBJECT
private slots:
    void theSwitchIsRememberedForTheNextStart() {
        // The folder outlives the three rigs below, so each start reads what the one before it
        // left. The inner blocks end each rig before the next one opens the same folder.
        QTemporaryDir data;
        {
            GameRig rig(data.path());
            QVERIFY(rig.start());
            QVERIFY(!rig.checked("ReducedMotionMenu"));
            QVERIFY(!rig.window.reducedMotion());
            rig.trigger("ReducedMotionMenu");
            QVERIFY(rig.checked("ReducedMotionMenu"));
            // The reels and the win show are asked directly: the window's own flag could change
            // without reaching them.
            QVERIFY(rig.window.reelAnimator().reducedMotion());
            QVERIFY(rig.window.winShow().reducedMotion());
            // A successful save is silent. The fake dialogs record beeps as calls too, so an empty
            // list rules out both.
            QVERIFY(rig.dialogs.calls().isEmpty());
            QCOMPARE(QSettings(rig.file("zorbix.conf"), QSettings::IniFormat)
                         .value("Display/ReducedMotion")
                         .toBool(),
                     true);
        }
        {
            GameRig rig(data.path());
            QVERIFY(rig.start());
            QVERIFY(rig.checked("ReducedMotionMenu"));
            QVERIFY(rig.window.reducedMotion());
            rig.trigger("ReducedMotionMenu");
            QVERIFY(!rig.window.reducedMotion());
        }
        // A third start proves that switching off is stored as well, not only switching on.
        GameRig rig(data.path());
        QVERIFY(rig.start());
        QVERIFY(!rig.checked("ReducedMotionMenu"));
    }

    void theOtherChoicesInTheFileStayAsTheyAre() {
        GameRig rig;
        QVERIFY(rig.start());
        // An administrator's edit, comment included, and a fair-play choice.
        rig.trigger("RealWinsMenu");
        QByteArray text = readBytes(rig.file("zorbix.conf"));
        // replace() changes nothing when the text is not found; the check for the comment line
        // below would then fail.
        text.replace("InitialAdminPassword=\"brix\"",
                     "; the site's own\nInitialAdminPassword=\"Open Sesame\"");
        QVERIFY(writeBytes(rig.file("zorbix.conf"), text));
        // The file was edited while the game ran, so saving the settings held in memory would lose
        // the edit. The switch has to change its own entry in the file as it now stands.
        rig.trigger("ReducedMotionMenu");
        QVERIFY(readBytes(rig.file("zorbix.conf")).contains("; the site's own\n"));
        GameConfig stored;
        QVERIFY(loadGameConfig(QDir(rig.dataPath), stored).ok());
        QCOMPARE(stored.initialAdminPassword, QString("Open Sesame"));
        QVERIFY(stored.reducedMotion);
        QVERIFY(stored.fairPlay.celebrateOnlyRealWins);
    }

    void anUnreadableFileIsReportedAndLeftAlone() {
        GameRig rig;
        QVERIFY(rig.start());
        QFile::remove(rig.file("zorbix.conf"));
        // A folder in the file's place cannot be read as a file. The real file has to go first, or
        // mkdir would fail on the taken name.
        QVERIFY(QDir(rig.dataPath).mkdir("zorbix.conf"));
        rig.dialogs.queue(MessageAnswer::Ok);
        rig.trigger("ReducedMotionMenu");
        QVERIFY(rig.window.reducedMotion());  // in force for this session all the same
        // One beep, then one message, in that order.
        QCOMPARE(rig.dialogs.calls().size(), 2);
        QCOMPARE(rig.dialogs.calls()[0].kind, QString("beep"));
        QVERIFY(rig.dialogs.calls()[1].text.contains("zorbix.conf"));
        QVERIFY(rig.dialogs.calls()[1].text.contains("Reduced Motion stays as chosen"));
        QCOMPARE(rig.dialogs.calls()[1].title, QString("Zorbix Slots - PRO"));
        QVERIFY(QFileInfo(rig.file("zorbix.conf")).isDir());
    }
};

QTEST_MAIN(ReducedMotionTest)
#include "reduced_motion_test.moc"
