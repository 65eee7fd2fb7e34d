// Chinese everywhere: Qt's own buttons and dialogs from Qt's translation,
// the usual Chinese face names drawn with installed faces of their style,
// and the page-setup font list saying which names are drawn by another face.
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

#include "app/localisation.h"
#include "print/font_name_combo.h"
#include "print/print_font.h"
#include "ui_test_support.h"

class TestLocalisation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(InstallQtChinese(*QCoreApplication::instance()), "qt6-translations-l10n gives qt_zh_CN");
        vexal::print::InstallFontSubstitutions();
    }

    void StandardButtonsSpeakChinese() {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
        const struct {
            QDialogButtonBox::StandardButton button;
            const char* english;
            const char* chinese;  // the word the button starts with
        } cases[] = {
            {QDialogButtonBox::Ok, "OK", "确定"},
            {QDialogButtonBox::Cancel, "Cancel", "取消"},
            {QDialogButtonBox::Yes, "Yes", "是"},
            {QDialogButtonBox::No, "No", "否"},
        };
        for (const auto& c : cases) {
            const QString text = box.button(c.button)->text();
            QVERIFY2(text.startsWith(QString::fromUtf8(c.chinese)), qPrintable(text));
            QVERIFY(!text.contains(QLatin1String(c.english)));
        }
    }

    void ChineseFaceNamesDrawWithInstalledFaces() {
        const QStringList installed = QFontDatabase::families();
        const struct {
            const char* name;
            QStringList acceptable;  // the stand-ins of the same style
        } cases[] = {
            {"宋体", {"AR PL UMing CN", "Noto Serif CJK SC"}},
            {"SimSun", {"AR PL UMing CN", "Noto Serif CJK SC"}},
            {"黑体", {"Noto Sans CJK SC"}},
            {"仿宋", {"AR PL UMing CN", "Noto Serif CJK SC"}},
            {"楷体", {"AR PL UKai CN", "AR PL UMing CN", "Noto Serif CJK SC"}},
        };
        for (const auto& c : cases) {
            const QString name = QString::fromUtf8(c.name);
            QVERIFY(!installed.contains(name));
            const QString standIn = vexal::print::StandInFor(name);
            QVERIFY2(c.acceptable.contains(standIn), qPrintable(name + " -> " + standIn));
            // Qt's own matching (screen, preview, PDF) takes the same face.
            QCOMPARE(QFontInfo(QFont(name)).family(), standIn);
            QCOMPARE(vexal::print::ResolveFontFamily(name), standIn);
            QCOMPARE(vexal::print::PrintFont(name, 40).families().last(), standIn);
        }
        // An installed face and an unknown name are no stand-in's business.
        QCOMPARE(vexal::print::StandInFor(QStringLiteral("Noto Sans CJK SC")), QString());
        QCOMPARE(vexal::print::StandInFor(QStringLiteral("没有这种字体")), QString());
    }

    void FontListMarksSubstitutedNames() {
        FontNameCombo combo;
        QStringList names;
        for (int i = 0; i < combo.count(); ++i) names << combo.itemText(i);
        QCOMPARE(names.mid(0, 4), QStringList({"宋体", "黑体", "仿宋", "楷体"}));
        QCOMPARE(names.count(QStringLiteral("宋体")), 1);
        const QString song = vexal::print::StandInFor(QStringLiteral("宋体"));
        QCOMPARE(combo.ListText(0), QStringLiteral("宋体 (替代字体: %1)").arg(song));
        QCOMPARE(combo.itemData(0, Qt::ToolTipRole).toString(), combo.ListText(0));
        const int noto = combo.findText(QStringLiteral("Noto Sans CJK SC"));
        QVERIFY(noto >= 0);
        QCOMPARE(combo.ListText(noto), QStringLiteral("Noto Sans CJK SC"));
        // The stored name stays the face name itself.
        combo.SetName(QStringLiteral("黑体"));
        QCOMPARE(combo.Name(), QStringLiteral("黑体"));
        QCOMPARE(combo.currentText(), QStringLiteral("黑体"));
    }
};

VEXAL_UI_TEST_MAIN(TestLocalisation)
#include "test_localisation.moc"
