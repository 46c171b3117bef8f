// The headless command-line options.
#include "app/command_line.h"

#include "app/info_command.h"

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
    if (option == "--info") {
        if (args.size() != 2) {
            err << "Usage: plandrax --info FILE\n";
            return 2;
        }
        return runInfoCommand(args[1], out, err);
    }
    if (option.starts_with("--")) {
        err << "plandrax: unknown option " << option << "\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace plandrax
