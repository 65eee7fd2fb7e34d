#pragma once
// Shared by the ui tests: recorded message boxes and file dialogs, and the
// settings kept in a temporary folder.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <vector>

#include "app/app_settings.h"
#include "app/prompts.h"

struct ShownMessage {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Records every box and answers from queues; an unanswered box gets OK or Yes.
class RecordingPrompts : public UiPrompts {
public:
    RecordingPrompts() { SetPrompts(this); }
    ~RecordingPrompts() override { SetPrompts(nullptr); }

    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon icon, const QString& caption,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        messages.push_back({icon, caption, text, buttons});
        if (!answers.empty()) {
            auto a = answers.front();
            answers.pop_front();
            return a;
        }
        if (buttons & QMessageBox::Ok) return QMessageBox::Ok;
        if (buttons & QMessageBox::Yes) return QMessageBox::Yes;
        return QMessageBox::NoButton;
    }
    QString OpenFileName(QWidget*, const QString& filter) override {
        filters.push_back(filter);
        return Next();
    }
    QString SaveFileName(QWidget*, const QString& filter, const QString& defaultName,
                         const QString& defaultSuffix) override {
        filters.push_back(filter);
        defaultNames.push_back(defaultName);
        suffixes.push_back(defaultSuffix);
        return Next();
    }

    QString LastText() const { return messages.empty() ? QString() : messages.back().text; }

    std::vector<ShownMessage> messages;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> fileNames;  // answers of the file dialogs; none = cancelled
    std::vector<QString> filters, defaultNames, suffixes;

private:
    QString Next() {
        if (fileNames.empty()) return {};
        QString n = fileNames.front();
        fileNames.pop_front();
        return n;
    }
};

// Settings of the test process live in a temporary folder, emptied per test.
class TemporarySettings {
public:
    TemporarySettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    static void Clear() {
        QSettings s(QString::fromUtf8(vexal::kSettingsOrganisation),
                    QString::fromUtf8(vexal::kSettingsApplication));
        s.clear();
        s.sync();
    }
    static void Set(const QString& key, const QVariant& value) {
        QSettings s(QString::fromUtf8(vexal::kSettingsOrganisation),
                    QString::fromUtf8(vexal::kSettingsApplication));
        s.setValue(key, value);
        s.sync();
    }
    static QVariant Get(const QString& key) {
        QSettings s(QString::fromUtf8(vexal::kSettingsOrganisation),
                    QString::fromUtf8(vexal::kSettingsApplication));
        return s.value(key);
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// main() of a ui test: the settings folder is made before any test runs.
#define VEXAL_UI_TEST_MAIN(TestClass)                          \
    int main(int argc, char** argv) {                          \
        QApplication app(argc, argv);                          \
        TemporarySettings settings;                            \
        TestClass test;                                        \
        return QTest::qExec(&test, argc, argv);                \
    }
