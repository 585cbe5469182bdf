// datacheck: loads every shipped table, layout, outline, dictionary, form
// template and art file and prints every problem; exits 1 when there is any.
//   datacheck [data/GameMain folder] [data/Art folder]
#include <cstdio>

#include "DataCheck.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data" / "GameMain";
    Engine::Log::SetQuiet(true);
    const std::filesystem::path art = argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::path();
    const auto problems = Mossvale::DataCheck(folder, art).Run();
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    if (!problems.empty()) {
        std::printf("datacheck: %zu problems in %s\n", problems.size(), folder.string().c_str());
        return 1;
    }
    std::printf("datacheck: %s is sound\n", folder.string().c_str());
    return 0;
}
