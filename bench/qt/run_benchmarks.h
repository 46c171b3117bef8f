// The main of every Qt benchmark: an offscreen application with the drawings' faces, then the
// benchmarks named on the command line.
#pragma once

#include "display/qt/text_font_resolver.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

#include <QGuiApplication>

namespace plandrax {

// `own` may answer the command line itself first: its exit code ends the program.
inline int runOffscreenBenchmarks(int argc, char** argv,
                                  const std::function<std::optional<int>()>& own = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installFaceSubstitutions();
    if (own) {
        if (const std::optional<int> code = own()) {
            return *code;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace plandrax
