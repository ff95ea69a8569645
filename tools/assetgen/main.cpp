// tamwick-assetgen: writes every asset the game loads into its run folder.
//
//   tamwick-assetgen --out RUN_FOLDER [--sheet CONTACT_SHEET.png] [--font OCRA.ttf]
//                    [--fallback-font DejaVuSansMono.ttf] [--threads N]
//   tamwick-assetgen --verify RUN_FOLDER [--font OCRA.ttf] [--fallback-font DejaVuSansMono.ttf]
#include "canvas.h"
#include "contact_sheet.h"
#include "png_writer.h"
#include "sounds.h"
#include "synth.h"
#include "sprites.h"
#include "verify.h"

#include "frame/names.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

#ifndef TAMWICK_OCR_FONT
// Default font paths, used when the build defines none and no option is given.
#define TAMWICK_OCR_FONT "/usr/share/fonts/truetype/ocr-a/OCRA.ttf"
#endif
#ifndef TAMWICK_FALLBACK_FONT
#define TAMWICK_FALLBACK_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
#endif

namespace {

struct Options {
    // An empty out or verify means the option was not given.
    std::string out, sheet, verify, font = TAMWICK_OCR_FONT, fallbackFont = TAMWICK_FALLBACK_FONT;
    // A value of 0 means the thread count is chosen from the hardware.
    unsigned threads = 0;
};

void usage()
{
    std::fprintf(stderr, "usage: tamwick-assetgen --out RUN_FOLDER [--sheet FILE.png] [--font OCRA.ttf]\n"
                         "                        [--fallback-font DejaVuSansMono.ttf] [--threads N]\n"
                         "       tamwick-assetgen --verify RUN_FOLDER [--font OCRA.ttf]\n"
                         "                        [--fallback-font DejaVuSansMono.ttf]\n");
}

// value() consumes the next argument and throws if there is none; for example, a trailing
// "--threads" throws "--threads needs a value". An unknown option returns false. A non-numeric
// --threads makes stoul throw, and main turns that into exit status 1.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--out")
            o.out = value();
        else if (arg == "--sheet")
            o.sheet = value();
        else if (arg == "--verify")
            o.verify = value();
        else if (arg == "--font")
            o.font = value();
        else if (arg == "--fallback-font")
            o.fallbackFont = value();
        else if (arg == "--threads")
            o.threads = static_cast<unsigned>(std::stoul(value()));
        else
            return false;
    }
    // Succeeds only if --out or --verify was given.
    return !o.out.empty() || !o.verify.empty();
}

void initAllegro()
{
    // Any failed step throws, and main reports it with exit status 1.
    if (!al_install_system(ALLEGRO_VERSION_INT, nullptr) || !al_init_image_addon() || !al_init_primitives_addon() ||
        !al_init_font_addon() || !al_init_ttf_addon())
        throw std::runtime_error("Could not initialise Allegro");
}

// The folders the generator owns: emptied before each run so that no stale
// file can shadow a new one.
void prepareRunFolder(const fs::path& root)
{
    fs::create_directories(root);
    // Besides the fixed folders, the first component of each sprite's folder is owned. For
    // example, a layout folder "gfx/a" adds "gfx".
    std::set<std::string> owned = {"gfx", "newSound", "music", "fonts"};
    for (int id = 0; id < spriteCount; ++id)
        owned.insert(fs::path(spriteLayout(id).folder).begin()->string());
    for (const std::string& folder : owned)
        fs::remove_all(root / folder);
    fs::remove(root / "tamwick.png");
    // Folders are recreated only after every removal, so a folder shared by several sprites is
    // emptied once and then rebuilt.
    for (int id = 0; id < spriteCount; ++id)
        fs::create_directories(root / spriteLayout(id).folder);
    for (const char* folder : {"newSound", "music", "fonts"})
        fs::create_directories(root / folder);
}

int generate(const Options& o)
{
    const auto started = std::chrono::steady_clock::now();
    const fs::path root(o.out);
    prepareRunFolder(root);

    // The vector is sized in advance, so each job writes only its own slot and needs no lock. The
    // slots are read later for the contact sheet.
    std::vector<Picture> sprites(spriteCount);
    std::vector<std::function<void(Fonts&)>> jobs;
    // The longest jobs first, so the threads finish together.
    for (int i = 0; i < static_cast<int>(musicTracks().size()); ++i)
        jobs.push_back([i, root](Fonts&) {
            writeMusicTrack(i, (root / "music" / (std::string(musicTracks()[i].fileName) + ".ogg")).string());
        });
    for (int id = spriteCount - 1; id >= 0; --id)
        jobs.push_back([id, root, &sprites](Fonts& fonts) {
            Canvas c = makeSprite(id, fonts);
            SpriteLayout layout = spriteLayout(id);
            // A sprite drawn at a size other than its layout's fails that job.
            if (c.width() != layout.width || c.height() != layout.height)
                throw std::logic_error("sprite " + spriteNames[id] + " drawn at the wrong size");
            std::string path = (root / spriteFileName(id)).string();
            // Keeps the RGB bytes for the contact sheet.
            sprites[id] = Picture{c.width(), c.height(), c.rgbBytes()};
            // Photo layouts are saved through Allegro; every other sprite goes through writePng.
            if (layout.photo) {
                if (!al_save_bitmap(path.c_str(), c.bitmap()))
                    throw std::runtime_error("Could not write " + path);
            } else {
                writePng(path, c.width(), c.height(), sprites[id].rgb);
            }
        });
    for (const std::string& name : soundNames)
        jobs.push_back([name, root](Fonts&) { writeWav((root / "newSound" / (name + ".wav")).string(), makeSound(name)); });
    jobs.push_back([root](Fonts&) {
        // The window icon is no sprite: it carries real transparency.
        Canvas icon = makeIcon();
        std::string path = (root / "tamwick.png").string();
        // Pixels in the key colour become fully transparent before saving.
        al_convert_mask_to_alpha(icon.bitmap(), al_map_rgb(keyColour.r, keyColour.g, keyColour.b));
        if (!al_save_bitmap(path.c_str(), icon.bitmap()))
            throw std::runtime_error("Could not write " + path);
    });
    for (const RunFolderFont& font : runFolderFonts(o.font, o.fallbackFont))
        jobs.push_back([root, font](Fonts&) {
            fs::copy_file(font.source, root / font.name, fs::copy_options::overwrite_existing);
        });

    // Each fetch-and-add of next hands one job index to exactly one thread.
    std::atomic<size_t> next{0};
    std::mutex errorMutex;
    std::vector<std::string> errors;
    auto worker = [&] {
        // The outer catch covers a Fonts that cannot be built. That thread then runs no jobs,
        // while the others carry on.
        try {
            Fonts fonts(o.font);
            for (size_t i; (i = next++) < jobs.size();) {
                // A failing job is recorded and the thread moves to the next one, so a single run
                // reports every failure.
                try {
                    jobs[i](fonts);
                } catch (const std::exception& e) {
                    std::lock_guard lock(errorMutex);
                    errors.push_back(e.what());
                }
            }
        } catch (const std::exception& e) {
            std::lock_guard lock(errorMutex);
            errors.push_back(e.what());
        }
    };
    // The thread count is --threads, or else the hardware concurrency clamped to 1..8. The clamp
    // turns a reported 0 into 1.
    unsigned count = o.threads ? o.threads : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(worker);
    for (std::thread& t : threads)
        t.join();
    // Errors are printed only after every thread has joined. The contact sheet is then skipped.
    if (!errors.empty()) {
        for (const std::string& e : errors)
            std::fprintf(stderr, "tamwick-assetgen: %s\n", e.c_str());
        return 1;
    }

    // The sheet is drawn only after every sprite job has filled its slot.
    if (!o.sheet.empty()) {
        Fonts fonts(o.font);
        writeContactSheet(o.sheet, sprites, fonts);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The count is of jobs, so font copies and the icon are included.
    std::printf("tamwick-assetgen: %zu assets written to %s in %.2f s\n", jobs.size(), o.out.c_str(), seconds);
    return 0;
}

int verify(const Options& o)
{
    std::vector<std::string> problems = verifyRunFolder(o.verify, runFolderFonts(o.font, o.fallbackFont));
    for (const std::string& p : problems)
        std::printf("verify: %s\n", p.c_str());
    // Any problem gives exit status 1.
    if (!problems.empty()) {
        std::printf("verify: %zu problem(s) in %s\n", problems.size(), o.verify.c_str());
        return 1;
    }
    std::printf("verify: %s holds every asset, all rules met\n", o.verify.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Options o;
        if (!parse(argc, argv, o)) {
            usage();
            // Exit status 2 means a usage error, unlike the 1 given for failures.
            return 2;
        }
        initAllegro();
        // When both modes are given, verify wins.
        return o.verify.empty() ? generate(o) : verify(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamwick-assetgen: %s\n", e.what());
        return 1;
    }
}
