// The headless command-line options.
#include "app/command_line.h"

namespace plandrax {

std::optional<int> runHeadlessCommand(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
    if (args.empty()) {
        return std::nullopt;
    }
    const std::string& option = args.front();
    if (option == "--version") {
        out << "Plandrax " << PLANDRAX_VERSION << "\n";
        return 0;
    }
    if (option == "--help") {
        out << "Usage: plandrax [FILE]\n"
               "       plandrax --version\n";
        return 0;
    }
    if (option.starts_with("--")) {
        err << "plandrax: unknown option " << option << "\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace plandrax
