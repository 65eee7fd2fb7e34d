#pragma once
// The Tools menu commands that open a calculator dialog.
class QWidget;

// Whether `command` opens a calculator dialog.
bool HasToolDialog(int command);
// Opens that dialog modally.
void RunToolDialog(int command, QWidget* parent);
