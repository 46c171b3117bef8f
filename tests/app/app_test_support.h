// Widget-test helpers: a Qt host that records its boxes, settings and desktop calls, and a
// real drawing file to open.
#pragma once

#include "app/plandrax_app.h"
#include "files/document_io.h"
#include "interaction/qt/pnksel_dialog.h"
#include "model/settings.h"
#include "platform/qt/qt_host.h"
#include "shell/drawing_commands.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace plandrax {

// The Qt host with its boxes, settings and desktop calls recorded instead.
class RecordingHost : public QtHost {
public:
    std::vector<std::string> messages;
    std::deque<Answer> answers;
    std::map<std::string, std::string> settings;
    std::vector<std::string> opened;
    bool desktopOpens = true; // false: the desktop has no program for any document
    // Paths the next save choosers return, in order (an empty queue cancels), and what
    // they were shown.
    std::deque<std::string> chosenFiles;
    std::vector<FileDialogOptions> saveDialogs;
    std::function<void(const std::string&)> onMessage;

    Answer message(const std::string& text, MessageIcon, MessageButtons buttons) override {
        messages.push_back(text);
        if (onMessage) {
            onMessage(text);
        }
        if (buttons == MessageButtons::Ok || answers.empty()) {
            return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Yes;
        }
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) override {
        saveDialogs.push_back(options);
        if (chosenFiles.empty()) {
            return std::nullopt;
        }
        std::string path = chosenFiles.front();
        chosenFiles.pop_front();
        return path;
    }
    bool openWithAssociatedProgram(const std::string& path) override {
        if (!desktopOpens) {
            return false;
        }
        opened.push_back(path);
        return true;
    }
    std::optional<std::string> readSetting(const std::string& name) override {
        auto it = settings.find(name);
        return it == settings.end() ? std::nullopt : std::optional(it->second);
    }
    void writeSetting(const std::string& name, const std::string& value) override {
        settings[name] = value;
    }
};

// A program over the recording host, with its save and parts folders in a fresh folder.
struct AppTest : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("plandrax_app_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    RecordingHost host;
    std::unique_ptr<CPlandraxApp> app;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        host.settings["savepath"] = folder.string();
        host.settings["bhinpath"] = (folder / "parts").string();
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    // Starts the program, with `file` named on the command line when given.
    void start(const std::filesystem::path& file = {}) {
        app = std::make_unique<CPlandraxApp>(host);
        QStringList args;
        if (!file.empty()) {
            args << QString::fromStdString(file.string());
        }
        ASSERT_TRUE(app->initInstance(args));
    }
};

// The adjust dialog that opens next is answered with its button `name`.
inline void clickAdjustDialogButtonWhenShown(const char* name) {
    QTimer::singleShot(0, [name] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<PnkselDialog*>(w)) {
                dialog->findChild<QPushButton*>(QString::fromLatin1(name))->click();
            }
        }
    });
}

// A real drawing file with one line, written by the program's own save.
inline std::string savedDrawing(RecordingHost& host, const std::filesystem::path& path) {
    ProgramState program;
    setDefaults(program);
    auto doc = newDrawing(host, program);
    Figure line;
    line.kind = KindLine;
    line.x1 = 100;
    line.y1 = 200;
    line.x2 = 900;
    line.y2 = 200;
    line.lineWidth = 3;
    line.lineType = 1;
    doc->working.selection[0] = line;
    doc->working.selectionCount = 1;
    EXPECT_TRUE(saveDocument(*doc, path.string()));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace plandrax
