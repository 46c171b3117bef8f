// DXF import of a 10000-entity file from another program, DXF export of 10000 figures in the
// minimal and the complete form, and the complete form read back. The files land in
// $PLANDRAX_BENCH_OUT (default build/bench/dxf) for bench_dxf_ezdxf.py.
#include "files/document_io.h"
#include "files/drawing_file.h"
#include "files/safe_save.h"
#include "model/document.h"
#include "model/figure_codec.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace plandrax {
namespace {

// The settings every drawing of these runs reads.
ProgramState program;

constexpr int EntityCount = 10000;

std::string outputFolder() {
    const char* folder = std::getenv("PLANDRAX_BENCH_OUT");
    const std::string path = folder != nullptr ? folder : "build/bench/dxf";
    std::filesystem::create_directories(path);
    return path;
}

// One entity as an R2000 writer puts it: handle, owner, subclass markers and layer.
std::string foreignEntity(int i) {
    const double x = (i * 37) % 10000;
    const double y = (i * 53) % 7000;
    char buffer[512];
    const char* common = "  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\nWALLS\n";
    std::string head = "  0\n";
    switch (i % 5) {
    case 0:
        head += "LINE\n";
        std::snprintf(buffer, sizeof buffer,
                      "100\nAcDbLine\n 10\n%.4f\n 20\n%.4f\n 30\n0.0\n 11\n%.4f\n 21\n%.4f\n 31\n"
                      "0.0\n",
                      x, y, x + 250.0, y + 120.0);
        break;
    case 1:
        head += "CIRCLE\n";
        std::snprintf(buffer, sizeof buffer,
                      "100\nAcDbCircle\n 10\n%.4f\n 20\n%.4f\n 30\n0.0\n 40\n%.4f\n", x, y,
                      20.0 + i % 50);
        break;
    case 2:
        head += "ARC\n";
        std::snprintf(buffer, sizeof buffer,
                      "100\nAcDbCircle\n 10\n%.4f\n 20\n%.4f\n 30\n0.0\n 40\n35.0\n100\nAcDbArc\n"
                      " 50\n%d.0\n 51\n%d.0\n",
                      x, y, i % 360, (i + 90) % 360);
        break;
    case 3:
        head += "TEXT\n";
        std::snprintf(buffer, sizeof buffer,
                      "100\nAcDbText\n 10\n%.4f\n 20\n%.4f\n 30\n0.0\n 40\n25.0\n  1\nROOM %d\n"
                      "100\nAcDbText\n",
                      x, y, i);
        break;
    default:
        head += "LWPOLYLINE\n";
        std::snprintf(buffer, sizeof buffer,
                      "100\nAcDbPolyline\n 90\n4\n 70\n1\n 43\n0.0\n 10\n%.4f\n 20\n%.4f\n 10\n"
                      "%.4f\n 20\n%.4f\n 10\n%.4f\n 20\n%.4f\n 10\n%.4f\n 20\n%.4f\n",
                      x, y, x + 400, y, x + 400, y + 300, x, y + 300);
        break;
    }
    char handle[128];
    std::snprintf(handle, sizeof handle, common, 0x100 + i);
    return head + handle + buffer;
}

std::string foreignDxf() {
    std::string file = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n"
                       "  3\nANSI_1252\n  9\n$LIMMAX\n 10\n420.0\n 20\n297.0\n  9\n$LTSCALE\n"
                       " 40\n1.0\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < EntityCount; ++i) {
        file += foreignEntity(i);
    }
    return file + "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n  0\nENDSEC\n  0\nEOF\n";
}

// 100 inserts of a block of 100 lines and arcs: 10000 figures once exploded.
std::string insertsDxf() {
    std::string file = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$INSUNITS\n"
                       " 70\n4\n  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nPART\n"
                       " 10\n0.0\n 20\n0.0\n";
    char buffer[256];
    for (int i = 0; i < 100; ++i) {
        std::snprintf(buffer, sizeof buffer,
                      i % 2 == 0 ? "  0\nLINE\n  8\n0\n 10\n%d.0\n 20\n0.0\n 11\n%d.0\n 21\n"
                                   "20.0\n"
                                 : "  0\nARC\n  8\n0\n 10\n%d.0\n 20\n10.0\n 40\n%d.5\n 50\n"
                                   "0.0\n 51\n90.0\n",
                      i, 1 + i % 5);
        file += buffer;
    }
    file += "  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 100; ++i) {
        std::snprintf(buffer, sizeof buffer,
                      "  0\nINSERT\n  8\nPARTS\n  2\nPART\n 10\n%d.0\n 20\n%d.0\n 50\n%d.0\n",
                      (i % 10) * 1200, (i / 10) * 900, (i * 7) % 360);
        file += buffer;
    }
    return file + "  0\nENDSEC\n  0\nEOF\n";
}

// A new drawing of 10000 figures of the kinds that DXF export writes: lines, circles, arcs,
// texts and boxes.
std::unique_ptr<CPlandraxDoc> drawingOfFigures(ScriptedHost& host) {
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->newDrawing();
    for (int32_t i = 0; i < EntityCount; ++i) {
        Figure f = sampleFigure(FigureKind(1 + i % 5), i);
        doc->drawing.figureTexts[static_cast<size_t>(i)] = encodeFigure(f, false);
        doc->drawing.slotGroup[static_cast<size_t>(i)] = 0;
    }
    doc->drawing.figureCount = EntityCount;
    return doc;
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = outputFolder() + "/" + name;
    if (safeSave(path, bytes)) {
        std::abort();
    }
    return path;
}

void importFile(benchmark::State& state, const std::string& path) {
    ScriptedHost host;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CPlandraxDoc>(host, program);
        state.ResumeTiming();
        const auto result = openDocument(*doc, path);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_ImportDxf(benchmark::State& state) {
    setDefaults(program);
    importFile(state, writeFile("bench_import.dxf", foreignDxf()));
}
BENCHMARK(BM_ImportDxf)->Unit(benchmark::kMillisecond);

// The import of 100 inserts that explode into 10000 figures in 100 groups.
void BM_ImportDxfInserts(benchmark::State& state) {
    setDefaults(program);
    importFile(state, writeFile("bench_import_inserts.dxf", insertsDxf()));
}
BENCHMARK(BM_ImportDxfInserts)->Unit(benchmark::kMillisecond);

void BM_ExportDxf(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingOfFigures(host);
    writeFile("bench_export.dxf", writeDrawing(*doc, ".DXF"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeDrawing(*doc, ".DXF"));
    }
}
BENCHMARK(BM_ExportDxf)->Unit(benchmark::kMillisecond);

// The export as the command does it: the bytes and the safe save to disk.
void BM_ExportDxfFile(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingOfFigures(host);
    const std::string path = outputFolder() + "/bench_export_file.dxf";
    for (auto _ : state) {
        if (safeSave(path, writeDrawing(*doc, ".DXF"))) {
            state.SkipWithError("the file could not be written");
        }
    }
}
BENCHMARK(BM_ExportDxfFile)->Unit(benchmark::kMillisecond);

// A drawing of 10000 figures of every kind, as the complete export meets them: a tenth of the
// boxes, circles and arcs hatched, lines and arcs with their arrow heads, dimensions with their
// blocks, in a few nested groups.
std::unique_ptr<CPlandraxDoc> drawingOfEveryKind(ScriptedHost& host) {
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->newDrawing();
    doc->sheet.scaleDenominator = 50;
    for (int32_t i = 0; i < EntityCount; ++i) {
        Figure f = sampleFigure(FigureKind(1 + i % 7), i);
        const bool fillable = f.kind == KindLwPolyline || f.kind == KindCircle || f.kind == KindArc;
        f.pattern = fillable && i % 10 < 1 ? 0x1301 + 0x100 * (i % 5) : f.pattern;
        doc->drawing.figureTexts[static_cast<size_t>(i)] = encodeFigure(f, false);
        doc->drawing.slotGroup[static_cast<size_t>(i)] = 0;
    }
    doc->drawing.figureCount = EntityCount;
    for (int32_t g = 1; g <= 100; ++g) {
        std::string& members = doc->drawing.groupMembers[static_cast<size_t>(g)];
        for (int32_t s = (g - 1) * 50; s < g * 50; ++s) {
            appendMember(members, s);
        }
        if (g % 10 != 1) {
            appendMember(members, GroupIdBase + g - 1);
        }
        std::string name = "G";
        name += std::to_string(g);
        doc->drawing.groupNames[static_cast<size_t>(g)] = std::move(name);
        doc->drawing.groupState[static_cast<size_t>(g)] = 0;
    }
    doc->drawing.groupCount = 101;
    doc->rebuildSlotGroups();
    return doc;
}

// The complete form of 10000 figures of every kind; the file lands beside the others.
void BM_ExportDxfFull(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingOfEveryKind(host);
    writeFile("bench_export_full.dxf", writeDrawing(*doc, ".DXF", DxfForm::Full));
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeDrawing(*doc, ".DXF", DxfForm::Full));
    }
}
BENCHMARK(BM_ExportDxfFull)->Unit(benchmark::kMillisecond);

// The complete form of the drawing the minimal export is measured with: the same 10000 lines,
// circles, arcs, texts and boxes.
void BM_ExportDxfFullOfTheMinimalsFigures(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingOfFigures(host);
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeDrawing(*doc, ".DXF", DxfForm::Full));
    }
}
BENCHMARK(BM_ExportDxfFullOfTheMinimalsFigures)->Unit(benchmark::kMillisecond);

// Reading the complete form of those figures back as the same drawing.
void BM_ImportDxfFull(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingOfEveryKind(host);
    importFile(state,
               writeFile("bench_import_full.dxf", writeDrawing(*doc, ".DXF", DxfForm::Full)));
}
BENCHMARK(BM_ImportDxfFull)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plandrax

BENCHMARK_MAIN();
