/*
 * Builds and runs the parameter form of one family. The first Load, or a Load whose data has a
 * different FormDescription, builds the controls. Each field becomes a label plus either a combo
 * box or a line edit, laid out in columns three rows deep. Load copies key values into the
 * controls with loading_ set, so the controls' signals are ignored while it runs. User input
 * reaches the data through CheckField when a line edit loses the focus and through Choose when a
 * list item is picked; both let the description update the data, reload the form, and emit Edited
 * only when some key text changed. Store is the way back when the panes take the form. data_ is
 * asked for the shown object on every use, so nothing here holds a data pointer.
 */
#include "workspace/family_form_view.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/prompts.h"
#include "project/form_description.h"
#include "project/manage_data.h"
#include "refdata/material_lists.h"

namespace {
// Fields fill one column pair three rows deep before the next pair starts.
constexpr int kRowsPerColumn = 3;
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CFamilyFormView::CFamilyFormView(int familyCode, std::function<vexal::CManageData*()> data,
                                 QWidget* parent)
    : QScrollArea(parent), familyCode_(familyCode), data_(std::move(data)) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setObjectName(QStringLiteral("form%1").arg(familyCode));
}

bool CFamilyFormView::IsRaw() const {
    vexal::CManageData* d = data_();
    return d && d->GetRole() == vexal::Role::Raw;
}

void CFamilyFormView::Build(const vexal::CManageData& data) {
    fields_.clear();
    // takeWidget hands back the old body with all its controls, and deleting it leaves no stale
    // widgets after a rebuild. fields_ is cleared first because it points into that body.
    delete takeWidget();
    body_ = new QWidget;
    grid_ = new QGridLayout(body_);
    grid_->setContentsMargins(6, 3, 6, 3);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(3);
    // The description is remembered so that Load rebuilds only when the data's description object
    // changes.
    description_ = data.Form();
    BuildFromDescription(data);
    setWidget(body_);
    built_ = true;
}

void CFamilyFormView::Place(Field& f, QWidget* widget, int index) {
    // Field n goes to row n % 3, with its label in column 2*(n/3) and its control in the column
    // after. Field 7, for example, lands on row 1, columns 4 and 5.
    const int row = index % kRowsPerColumn;
    const int column = 2 * (index / kRowsPerColumn);
    f.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.label->setBuddy(widget);
    grid_->addWidget(f.label, row, column);
    grid_->addWidget(widget, row, column + 1);
    grid_->setColumnStretch(column + 2, 0);
}

void CFamilyFormView::BuildFromDescription(const vexal::CManageData& data) {
    int index = 0;
    for (const vexal::FormField& ff : description_->Fields()) {
        Field f;
        f.key = ff.key;
        f.formIndex = index;
        // A negative index means the data has no such key; Load and Store then skip the field.
        f.keyIndex = data.FindKey(ff.key);
        f.label = new QLabel(Q(ff.label), body_);
        QWidget* w = nullptr;
        if (ff.kind == vexal::FieldKind::DropList) {
            f.list = true;
            f.combo = new QComboBox(body_);
            for (const auto& item : description_->Items(data, ff)) f.combo->addItem(Q(item));
            f.combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            w = f.combo;
        } else {
            f.edit = new QLineEdit(body_);
            // Read-only edits and notes are shown but never checked or stored, because CheckField,
            // Store and the focus filter all skip readOnly fields.
            f.readOnly = ff.kind == vexal::FieldKind::ReadOnlyEdit || ff.kind == vexal::FieldKind::Note;
            f.edit->setReadOnly(f.readOnly);
            if (ff.maxLength > 0) f.edit->setMaxLength(ff.maxLength);
            f.edit->setMinimumWidth(100);
            if (ff.kind == vexal::FieldKind::Note) {
                // A note is read whole: as wide as its text, shown from its start.
                f.edit->setText(Q(ff.text));
                // The text's advance plus 16 is the minimum width, so the layout cannot squeeze a
                // note below its whole text.
                f.edit->setMinimumWidth(f.edit->fontMetrics().horizontalAdvance(f.edit->text()) + 16);
                f.edit->setCursorPosition(0);
            }
            w = f.edit;
        }
        w->setObjectName(Q(ff.key));
        fields_.push_back(f);
        // Place gets the element already stored in fields_, since f is a local copy.
        Place(fields_.back(), w, index++);
    }
    // Spare width goes to the column after the last pair, which keeps the fields at their natural
    // widths on the left. With 7 fields the pairs use columns 0 to 5 and column 6 stretches; with
    // 0 fields column 0 stretches.
    grid_->setColumnStretch(2 * ((index + kRowsPerColumn - 1) / kRowsPerColumn), 1);
    // Connections are made after every field is pushed, and the lambdas capture the index i rather
    // than a pointer, so a growing fields_ cannot leave them pointing at moved elements.
    for (size_t i = 0; i < fields_.size(); ++i) {
        Field& f = fields_[i];
        if (f.combo) {
            connect(f.combo, qOverload<int>(&QComboBox::activated), this,
                    [this, i](int item) { Choose(fields_[i], item); });
        } else {
            // Line edits are checked when they lose the focus, in eventFilter, not on each
            // keystroke.
            f.edit->installEventFilter(this);
            connect(f.edit, &QLineEdit::textEdited, this, [this] {
                if (loading_) return;
                // For a non-raw system the typed text is overwritten at once by Load, so the
                // keystroke is undone rather than stored.
                if (!IsRaw())
                    Load();  // results and print copies are read-only
                else
                    emit Edited();
            });
        }
    }
}

void CFamilyFormView::Load() {
    vexal::CManageData* d = data_();
    if (!d) return;
    // The form is rebuilt on first use and whenever the shown data switches to another description
    // object.
    if (!built_ || d->Form() != description_) Build(*d);
    loading_ = true;
    for (Field& f : fields_) {
        // Visibility is set for every field, also for fields whose key the data lacks, before
        // those fields are skipped below.
        if (description_) {
            const bool visible = description_->IsVisible(*d, f.key);
            f.label->setVisible(visible);
            (f.combo ? static_cast<QWidget*>(f.combo) : f.edit)->setVisible(visible);
        }
        if (f.keyIndex < 0) continue;
        const std::string value = d->GetKeyText(static_cast<size_t>(f.keyIndex));
        if (f.combo) {
            // A list that follows another choice is refilled when that changed.
            const std::vector<std::string> items = Items(f, *d);
            // The lists are compared first by item count, then item by item; only a difference
            // clears and refills the combo box.
            bool same = static_cast<int>(items.size()) == f.combo->count();
            for (int k = 0; same && k < f.combo->count(); ++k)
                same = f.combo->itemText(k) == Q(items[static_cast<size_t>(k)]);
            if (!same) {
                f.combo->clear();
                for (const auto& item : items) f.combo->addItem(Q(item));
            }
            int item = -1;
            // An Int key holds the item index itself; any other key holds the text, which TextItem
            // maps to an index.
            if (d->Keys()[static_cast<size_t>(f.keyIndex)].kind == vexal::KeyKind::Int)
                item = vexal::KeyIntValue(value);
            else
                item = TextItem(f, *d, value);
            // An index outside the list, such as 5 in a list of 3 or -1 from a failed lookup,
            // shows no item.
            f.combo->setCurrentIndex(item >= 0 && item < f.combo->count() ? item : -1);
        } else if (f.edit->text() != Q(value)) {
            f.edit->setText(Q(value));
            f.edit->setCursorPosition(0);
        }
        // Without a description every field is enabled.
        const bool enabled = !description_ || description_->IsEnabled(*d, f.key);
        f.label->setEnabled(enabled);
        (f.combo ? static_cast<QWidget*>(f.combo) : f.edit)->setEnabled(enabled);
    }
    loading_ = false;
}

std::vector<std::string> CFamilyFormView::KeyTexts(const vexal::CManageData& data) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < data.Keys().size(); ++i) out.push_back(data.GetKeyText(i));
    return out;
}

std::vector<std::string> CFamilyFormView::Items(const Field& f, const vexal::CManageData& data) const {
    if (!description_ || f.formIndex < 0) return {};
    return description_->Items(data, description_->Fields()[static_cast<size_t>(f.formIndex)]);
}

int CFamilyFormView::TextItem(const Field& f, const vexal::CManageData& data, const std::string& value) const {
    // A list stored by its text (the material) shows a name it does not hold
    // as its first item, which is also what the calculation uses.
    const std::vector<std::string> texts = Items(f, data);
    // Without that rule, or with no items, findText returns -1 for a name the list lacks, and Load
    // then shows no item.
    if (texts.empty() || !description_->FirstItemForUnknownText(f.key)) return f.combo->findText(Q(value));
    const std::vector<std::string_view> items(texts.begin(), texts.end());
    return vexal::materials::IndexOf(items, value);
}

bool CFamilyFormView::Store(vexal::CManageData& data) {
    // Nothing is stored before the form is built, and nothing is stored for a non-raw system.
    if (!built_ || data.GetRole() != vexal::Role::Raw) return false;
    // A snapshot of all key texts is taken before storing and compared at the end. The result
    // therefore also counts keys the description changed as a side effect, not just the fields
    // read.
    const std::vector<std::string> before = KeyTexts(data);
    if (description_) {
        // A list item shown in place of a text the list does not hold is
        // what the system keeps, as if it had been chosen.
        for (Field& f : fields_)
            if (f.combo && f.keyIndex >= 0 && f.combo->currentIndex() >= 0 &&
                data.Keys()[static_cast<size_t>(f.keyIndex)].kind != vexal::KeyKind::Int &&
                f.combo->currentText().toStdString() != data.GetKeyText(static_cast<size_t>(f.keyIndex)))
                description_->ChooseItem(data, f.key, f.combo->currentIndex());
        // An edit still holding the focus has not been checked yet.
        for (Field& f : fields_)
            if (f.edit && !f.readOnly && f.keyIndex >= 0 &&
                f.edit->text().toStdString() != data.GetKeyText(static_cast<size_t>(f.keyIndex)))
                CheckField(f);
    } else {
        // Without a description the edits are copied into their keys directly and are not checked.
        bool any = false;
        for (Field& f : fields_) {
            if (f.readOnly || f.keyIndex < 0) continue;
            const std::string text = f.edit->text().toStdString();
            if (text == data.GetKeyText(static_cast<size_t>(f.keyIndex))) continue;
            data.SetKeyText(static_cast<size_t>(f.keyIndex), text);
            any = true;
        }
        if (any) data.AfterRead();  // derived values such as a material index
    }
    return KeyTexts(data) != before;
}

void CFamilyFormView::CheckField(Field& f) {
    vexal::CManageData* d = data_();
    // checking_ keeps a second check from starting while one is still running.
    if (!d || !description_ || checking_) return;
    if (d->GetRole() != vexal::Role::Raw) {
        Load();
        return;
    }
    checking_ = true;
    const std::vector<std::string> before = KeyTexts(*d);
    vexal::FieldCheck check = description_->CheckEdit(*d, f.key, f.edit->text().toStdString());
    // The form is reloaded before the warning, so the field already shows the value the
    // description kept and not the rejected text.
    Load();
    if (!check.accepted)
        Prompts().Warning(this, Q(description_->Caption()), Q(check.message));
    checking_ = false;
    // Edited comes only after checking_ is cleared, and only when a key text really changed; a
    // rejected edit that left the data as it was emits nothing.
    if (KeyTexts(*d) != before) emit Edited();
}

void CFamilyFormView::Choose(Field& f, int index) {
    vexal::CManageData* d = data_();
    if (loading_ || !d || !description_) return;
    if (d->GetRole() != vexal::Role::Raw) {
        Load();
        return;
    }
    const std::vector<std::string> before = KeyTexts(*d);
    // ChooseItem may change other keys and which fields apply, hence the reload and
    // CaptionsChanged, on which the panes redo the grid columns.
    description_->ChooseItem(*d, f.key, index);
    Load();
    emit CaptionsChanged();
    if (KeyTexts(*d) != before) emit Edited();
}

bool CFamilyFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a menu or another window is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (Field& f : fields_)
                if (f.edit == watched && !f.readOnly) {
                    CheckField(f);
                    break;
                }
        }
    }
    // The event is always passed on and never consumed, so the edit still loses the focus.
    return QScrollArea::eventFilter(watched, event);
}

QWidget* CFamilyFormView::FieldWidget(const std::string& key) const {
    for (const Field& f : fields_)
        if (f.key == key) return f.combo ? static_cast<QWidget*>(f.combo) : f.edit;
    return nullptr;
}

QString CFamilyFormView::LabelText(const std::string& key) const {
    for (const Field& f : fields_)
        if (f.key == key) return f.label->text();
    return {};
}
