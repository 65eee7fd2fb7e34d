#pragma once
// Small layout helpers of the tool dialogs.
#include <QGridLayout>
#include <QLabel>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> Items(std::span<const std::string_view> list) {
    return {list.begin(), list.end()};
}

// A label with its mnemonic pointing at `buddy`.
inline QLabel* Label(QWidget* parent, const char* text, QWidget* buddy) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setBuddy(buddy);
    return l;
}

// Widgets side by side in row `row` of a grid.
template <class... W>
void AddRow(QGridLayout* grid, int row, W*... widgets) {
    int column = 0;
    (grid->addWidget(widgets, row, column++), ...);
}
