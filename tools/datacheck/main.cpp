// datacheck: loads every shipped table, layout, outline, dictionary, form
// template and art file and prints every problem; exits 1 when there is any.
//   datacheck [--no-art] [data/GameMain folder] [data/Art folder]
// --no-art leaves the art out, for checking changes to the tables alone.
#include <cstdio>
#include <string_view>
#include <vector>

#include "DataCheck.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const bool noArt = !args.empty() && args.front() == "--no-art";
    if (noArt) args.erase(args.begin());
    const std::filesystem::path folder =
        !args.empty() ? std::filesystem::path(args[0]) : std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data" / "GameMain";
    const std::filesystem::path art = args.size() > 1 ? std::filesystem::path(args[1]) : std::filesystem::path();
    Engine::Log::SetQuiet(true);
    Mossvale::DataCheck check(folder, art);
    if (noArt) check.SkipArt();
    const auto problems = check.Run();
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    if (!problems.empty()) {
        std::printf("datacheck: %zu problems in %s\n", problems.size(), folder.string().c_str());
        return 1;
    }
    std::printf("datacheck: %s is sound\n", folder.string().c_str());
    return 0;
}
