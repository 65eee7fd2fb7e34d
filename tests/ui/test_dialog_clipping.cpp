// Every Tools-menu and fixture dialog opened at its default size shows each
// of its texts whole: labels, buttons, group titles, header captions (each
// line), list and tree items, table cells and the current text of a combo.
// A text cut short, elided or squeezed by the layout fails, naming it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "tools/fixture_unit_dlg.h"
#include "tools/hot_water_kh_dlg.h"
#include "tools/simple_flow_dlg.h"
#include "tools/fixture_units.h"
#include "tools/drain_pipe_calc_dlg.h"
#include "tools/orifice_calc_dlg.h"
#include "tools/supply_pipe_calc_dlg.h"
#include "ui_test_support.h"

namespace {

// Room a view item takes besides its text: the style's text margins on both
// sides, and the check box of a checkable item.
int ItemExtra(const QWidget& w, bool checkable) {
    // Horizontal padding is the focus-frame margin plus one, counted on both sides; a checkable
    // item adds the indicator width and 4 px more. For example, a margin metric of 2 gives 2 × 3 =
    // 6 px, and a 13 px indicator makes a checkable item need 6 + 17 = 23 px beyond its text.
    const int margin = w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1;
    return 2 * margin + (checkable ? w.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &w) + 4 : 0);
}

// A multi-line text is as wide as its widest line, so a header caption split by '\n' is measured
// line by line rather than as one long run. An empty text yields 0.
int TextWidth(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Checks one header. First its height is compared with the most lines any section caption has.
// Then each visible section's width is compared with its widest caption line plus the header
// margin on both sides. Null, hidden or model-less headers are skipped.
void CheckHeader(const QString& where, const QHeaderView* header, QStringList& out) {
    if (!header || header->isHidden() || !header->model()) return;
    const QFontMetrics fm(header->font());
    // The line count is one more than the newline count of the caption with the most newlines. For
    // example, "附加\n列" gives 2, so a horizontal header must be at least twice the font height.
    const int lines = [&] {
        int n = 1;
        for (int s = 0; s < header->count(); ++s)
            n = std::max<int>(n, header->model()->headerData(s, header->orientation()).toString().count(QLatin1Char('\n')) + 1);
        return n;
    }();
    if (header->orientation() == Qt::Horizontal && header->height() < lines * fm.height())
        out << QStringLiteral("%1: header %2 px high for %3 lines").arg(where).arg(header->height()).arg(lines);
    for (int s = 0; s < header->count(); ++s) {
        // The orientation test sits inside the loop, so a vertical header is walked but never
        // reported, neither for height nor for section widths.
        if (header->isSectionHidden(s) || header->orientation() != Qt::Horizontal) continue;
        const QString text = header->model()->headerData(s, Qt::Horizontal).toString();
        const int need = TextWidth(fm, text) + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // The reported caption has its newlines replaced by spaces, so each failure stays a single
        // line of the joined output.
        if (header->sectionSize(s) < need)
            out << QStringLiteral("%1: caption \"%2\" in %3 px, needs %4")
                       .arg(where, QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                       .arg(header->sectionSize(s))
                       .arg(need);
    }
}

// What of `dialog` does not show whole, one line each.
QStringList ClippedTexts(QWidget& dialog) {
    // Collects one message per clipped text, each prefixed with the dialog's window title. An
    // empty list means every visible text fits.
    QStringList out;
    const QString name = dialog.windowTitle();
    for (QLabel* l : dialog.findChildren<QLabel*>()) {
        // Word-wrapping labels may be narrower than their one-line size hint without losing text,
        // so only non-wrapping labels are checked. Hidden and empty labels are skipped as well.
        if (!l->isVisibleTo(&dialog) || l->text().isEmpty() || l->wordWrap()) continue;
        const QSize want = l->sizeHint();
        // A label fails when it is narrower than its hint or shorter than one line of its font.
        // Its height is held to one font line, not to the hint's full height.
        if (l->width() < want.width() || l->height() < QFontMetrics(l->font()).height())
            out << QStringLiteral("%1: label \"%2\" %3x%4, needs %5x%6")
                       .arg(name, l->text())
                       .arg(l->width())
                       .arg(l->height())
                       .arg(want.width())
                       .arg(want.height());
    }
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&dialog) || b->text().isEmpty()) continue;
        // Every button kind (push, check and radio) is held only to its hint width; button height
        // is not checked.
        if (b->width() < b->sizeHint().width())
            out << QStringLiteral("%1: button \"%2\" %3 px, needs %4").arg(name, b->text()).arg(b->width()).arg(b->sizeHint().width());
    }
    for (QGroupBox* g : dialog.findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(&dialog) || g->title().isEmpty()) continue;
        // A group title needs its text advance plus a fixed 16 px of frame room.
        const int need = g->fontMetrics().horizontalAdvance(g->title()) + 16;
        if (g->width() < need) out << QStringLiteral("%1: group \"%2\" %3 px, needs %4").arg(name, g->title()).arg(g->width()).arg(need);
    }
    for (QComboBox* c : dialog.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&dialog) || c->currentText().isEmpty()) continue;
        // The drop-down arrow is budgeted as the style's scroll-bar extent, plus 12 px for frame
        // and padding. Only the current text is checked, not the other entries of the list.
        const int arrow = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c);
        const int need = c->fontMetrics().horizontalAdvance(c->currentText()) + arrow + 12;
        if (c->width() < need)
            out << QStringLiteral("%1: list \"%2\" %3 px, needs %4").arg(name, c->currentText()).arg(c->width()).arg(need);
    }
    for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(&dialog)) continue;
        // List items are measured against the viewport width, which excludes the frame and the
        // scroll bar. An item counts as checkable as soon as it carries any check-state data.
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const int need = list->fontMetrics().horizontalAdvance(item->text()) +
                             ItemExtra(*list, item->data(Qt::CheckStateRole).isValid());
            if (room < need) out << QStringLiteral("%1: item \"%2\" in %3 px, needs %4").arg(name, item->text()).arg(room).arg(need);
        }
    }
    // Trees have their header checked first, then only their top-level items; child items are
    // never visited. Column 0 also pays one indentation step when the root is decorated.
    for (QTreeWidget* tree : dialog.findChildren<QTreeWidget*>()) {
        if (!tree->isVisibleTo(&dialog)) continue;
        CheckHeader(name, tree->header(), out);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree->topLevelItem(i);
            for (int c = 0; c < tree->columnCount(); ++c) {
                if (tree->isColumnHidden(c) || item->text(c).isEmpty()) continue;
                // An icon in the cell adds the view's icon width, or the small-icon metric when no
                // icon size is set, plus a 4 px gap.
                const int icon = item->icon(c).isNull() ? 0
                                 : (tree->iconSize().isValid() ? tree->iconSize().width()
                                                               : tree->style()->pixelMetric(QStyle::PM_SmallIconSize)) + 4;
                const int need = tree->fontMetrics().horizontalAdvance(item->text(c)) + icon +
                                 ItemExtra(*tree, item->data(c, Qt::CheckStateRole).isValid()) +
                                 (c == 0 ? tree->indentation() * (tree->rootIsDecorated() ? 1 : 0) : 0);
                if (tree->columnWidth(c) < need)
                    out << QStringLiteral("%1: item \"%2\" in %3 px, needs %4")
                               .arg(name, item->text(c))
                               .arg(tree->columnWidth(c))
                               .arg(need);
            }
        }
    }
    // Each model cell of every visible column is held to its column width plus the item padding,
    // without a check box. Empty cells are skipped; hidden rows are not.
    for (QTableView* table : dialog.findChildren<QTableView*>()) {
        if (!table->isVisibleTo(&dialog) || !table->model()) continue;
        CheckHeader(name, table->horizontalHeader(), out);
        const QAbstractItemModel* m = table->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                if (table->isColumnHidden(c)) continue;
                const QString text = m->index(r, c).data().toString();
                if (text.isEmpty()) continue;
                const int need = table->fontMetrics().horizontalAdvance(text) + ItemExtra(*table, false);
                if (table->columnWidth(c) < need)
                    out << QStringLiteral("%1: cell \"%2\" in %3 px, needs %4").arg(name, text).arg(table->columnWidth(c)).arg(need);
            }
    }
    return out;
}

// Saves a picture of the dialog when VEXAL_SCREENSHOTS names a folder.
void Picture(QWidget& w, const QString& name) {
    // A picture is taken only when VEXAL_SCREENSHOTS is set and non-empty. The file is the given
    // name plus ".png" in that folder, and the result of save is not checked.
    const QString dir = qEnvironmentVariable("VEXAL_SCREENSHOTS");
    if (!dir.isEmpty()) w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

using Setup = std::function<void(QDialog&)>;

}  // namespace

class TestDialogClipping : public QObject {
    Q_OBJECT
private slots:
    // Settings are cleared before each row, so state left by one dialog cannot carry into the
    // next.
    void init() { TemporarySettings::Clear(); }

    // The `multi` column marks rows that switch the dialog into its multi-material mode before
    // measuring.
    void EveryTextShowsWhole_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("multi");
        for (const char* d : {"supply", "drain", "orifice", "flow", "units", "kh"})
            QTest::newRow(d) << QString::fromLatin1(d) << false;
        // Every material side by side in the table.
        QTest::newRow("supply, many materials") << QStringLiteral("supply") << true;
        QTest::newRow("drain, many materials") << QStringLiteral("drain") << true;
    }
    void EveryTextShowsWhole() {
        QFETCH(QString, dialog);
        QFETCH(bool, multi);
        // At most one comparison matches the row's tag; an unknown tag leaves d null and QVERIFY
        // fails the row. The fixture-unit dialog opens on the family of code 141, and the
        // hot-water dialog opens with a preset text.
        std::unique_ptr<QDialog> d;
        if (dialog == QLatin1String("supply")) d = std::make_unique<CSupplyPipeCalcDlg>();
        if (dialog == QLatin1String("drain")) d = std::make_unique<CDrainPipeCalcDlg>();
        if (dialog == QLatin1String("orifice")) d = std::make_unique<COrificeCalcDlg>();
        if (dialog == QLatin1String("flow")) d = std::make_unique<CSimpleFlowDlg>();
        if (dialog == QLatin1String("units")) d = std::make_unique<CFixtureUnitDlg>(*vexal::FixtureUnitFamilyOf(141));
        if (dialog == QLatin1String("kh")) d = std::make_unique<CHotWaterKhDlg>(QStringLiteral("3.5(人)"));
        QVERIFY(d);
        d->show();
        // Measuring waits for the window to be exposed, so the layout has already given each child
        // its real geometry.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        if (multi) {
            // The engineer picks "多管材类型" and "全选中".
            for (QRadioButton* r : d->findChildren<QRadioButton*>())
                if (r->text() == QStringLiteral("多管材类型")) r->click();
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("全选中")) b->click();
        }
        // Pending events are processed so the layout changes caused by the clicks settle before
        // the picture and the measurement.
        QApplication::processEvents();
        Picture(*d, QStringLiteral("dialog-%1%2").arg(dialog, multi ? QStringLiteral("-multi") : QString()));
        const QStringList clipped = ClippedTexts(*d);
        // On failure the message lists every clipped text, one per line.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

VEXAL_UI_TEST_MAIN(TestDialogClipping)
#include "test_dialog_clipping.moc"
