/*
 * Builds the modal about box: the program icon at 48 pixels beside the title and two lines of
 * text, above a single OK button that accepts the dialog.
 */
#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/icons.h"
#include "project/project.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("关于 Vexal"));
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    auto* text = new QVBoxLayout;
    auto* name = new QLabel(QString::fromUtf8(vexal::kAppTitle), this);
    name->setObjectName(QStringLiteral("aboutTitle"));
    text->addWidget(name);
    text->addWidget(new QLabel(QStringLiteral("给水、排水、热水、消防管网水力计算"), this));
    text->addWidget(new QLabel(QStringLiteral("版权所有 (C) Brookvane"), this));
    top->addLayout(text);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Setting the button text directly makes it read in Chinese even when Qt's translation is not
    // installed.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // A fixed size equal to the size hint keeps the box exactly as large as its labels need, and
    // it cannot be resized.
    setFixedSize(sizeHint());
}
