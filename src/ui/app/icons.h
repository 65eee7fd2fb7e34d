#pragma once
// Images of the program: the project tree's strip of 16-pixel images (white
// is transparent), the tool bar images and the program icon.
#include <QIcon>
#include <QPixmap>

// Number of images in the project strip.
int ProjectIconCount();
// One image of the project strip by its index.
QPixmap ProjectImage(int index);
QIcon ProjectIcon(int index);
// The icon of a system's tree item: raw data shows image 0 while selected.
QIcon SystemItemIcon(int code);
// A tool bar image by command id; a null icon when there is none.
QIcon ToolIcon(int command);
QIcon ProgramIcon();
