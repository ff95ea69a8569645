/*
 * Checks a generated run folder against what the game expects and collects every problem as a line
 * of text instead of stopping at the first one. verifyRunFolder indexes the images below the root
 * by file stem. It hands each sprite that is found exactly once to checkSprite, which loads it
 * into a Pixels buffer and applies size, format and colour rules chosen by the sprite's layout and
 * group. Sounds, music, fonts and the icon are then checked at fixed paths. loadPixels relies on
 * al_load_bitmap, so Allegro and its image addon must be initialised first.
 */
#include "verify.h"

#include "canvas.h"
#include "png_writer.h"
#include "sounds.h"
#include "sprites.h"

#include "frame/names.h"

#include <allegro5/allegro_image.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Accumulates messages, and add streams all its parts into one string, so numbers and text mix:
// add(name, ": size ", 30, "x", 40) stores "name: size 30x40".
class Problems {
public:
    std::vector<std::string> list;
    template <typename... Parts>
    void add(Parts&&... parts)
    {
        std::ostringstream out;
        (out << ... << parts);
        list.push_back(out.str());
    }
};

bool isImageExtension(const std::string& ext)
{
    return ext == ".tga" || ext == ".bmp" || ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// Returns the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Row-major pixels with index y * width + x; at does no bounds check, so callers only read fixed
// coordinates after the size has matched the layout.
struct Pixels {
    int width = 0, height = 0;
    std::vector<Rgb> data;
    Rgb at(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
};

bool loadPixels(const fs::path& path, Pixels& out)
{
    // These calls set thread-wide new-bitmap state that later loads inherit. A memory bitmap needs
    // no display and can be locked for direct CPU reads.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    al_set_new_bitmap_format(ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE);
    ALLEGRO_BITMAP* bitmap = al_load_bitmap(path.string().c_str());
    if (!bitmap)
        return false;
    out.width = al_get_bitmap_width(bitmap);
    out.height = al_get_bitmap_height(bitmap);
    out.data.resize(static_cast<size_t>(out.width) * out.height);
    ALLEGRO_LOCKED_REGION* region =
        al_lock_bitmap(bitmap, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
    // The ABGR_8888_LE format stores R, G, B, A in that byte order, so row[x * 4] is red. The
    // pitch can differ from width * 4, so each row pointer is stepped by pitch.
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(region->data) + static_cast<ptrdiff_t>(region->pitch) * y;
        for (int x = 0; x < out.width; ++x)
            out.data[static_cast<size_t>(y) * out.width + x] = Rgb(row[x * 4], row[x * 4 + 1], row[x * 4 + 2]);
    }
    al_unlock_bitmap(bitmap);
    al_destroy_bitmap(bitmap);
    return true;
}

// Strong red and blue with weak green, so (255,0,255) and (210,60,220) both count.
bool nearMagenta(Rgb c) { return c.r >= 200 && c.b >= 200 && c.g <= 80; }

int count(const Pixels& p, Rgb c)
{
    int n = 0;
    for (Rgb x : p.data)
        n += x == c;
    return n;
}

// Every pixel of the given edge is the transparency key.
bool edgeClear(const Pixels& p, char edge)
{
    // 'T' and 'B' walk the width along a row, while 'L' and 'R' walk the height down a column.
    int n = (edge == 'T' || edge == 'B') ? p.width : p.height;
    for (int i = 0; i < n; ++i) {
        int x = edge == 'L' ? 0 : edge == 'R' ? p.width - 1 : i;
        int y = edge == 'T' ? 0 : edge == 'B' ? p.height - 1 : i;
        if (p.at(x, y) != keyColour)
            return false;
    }
    return true;
}

void checkSprite(int id, const fs::path& path, Problems& problems)
{
    const std::string& name = spriteNames[id];
    SpriteLayout layout = spriteLayout(id);
    std::string ext = path.extension().string();
    // Photo layouts must be .jpg and all other layouts must not be, so a photo saved as .png and a
    // drawn sprite saved as .jpg are both reported.
    if (layout.photo != (ext == ".jpg"))
        problems.add(name, ": expected a ", layout.photo ? ".jpg" : ".png", " file, found ", path.filename().string());
    if (ext == ".png") {
        PngHeader header;
        // PNG colour type 2 is truecolour without alpha; with 8-bit depth this means 24 bits per
        // pixel.
        if (!readPngHeader(path.string(), header) || header.colourType != 2 || header.bitDepth != 8)
            problems.add(name, ": not an opaque 24-bit PNG");
    }
    Pixels p;
    // The pixel checks still run after a header complaint, so one file can produce several
    // messages.
    if (!loadPixels(path, p)) {
        problems.add(name, ": cannot be loaded (", path.string(), ")");
        return;
    }
    if (p.width != layout.width || p.height != layout.height) {
        problems.add(name, ": size ", p.width, "x", p.height, ", expected ", layout.width, "x", layout.height);
        // The later checks read fixed coordinates such as (14,19) and (12,31), so they must stop
        // here when the size is wrong.
        return;
    }
    if (layout.photo) {
        for (Rgb c : p.data)
            if (nearMagenta(c)) {
                problems.add(name, ": photograph contains magenta");
                break;
            }
        return;
    }
    // Only the first off-key magenta pixel is reported, which keeps the output to one line per
    // sprite.
    for (Rgb c : p.data)
        if (nearMagenta(c) && c != keyColour) {
            problems.add(name, ": magenta-like colour (", int(c.r), ",", int(c.g), ",", int(c.b),
                         ") that is not the exact key");
            break;
        }

    SpriteGroup group = spriteGroup(id);
    // Powerups and arena sprites are opaque, and for every other sprite only the top-left pixel is
    // tested.
    bool transparentBackground = group != SpriteGroup::Powerup && group != SpriteGroup::Arena;
    if (transparentBackground && p.at(0, 0) != keyColour)
        problems.add(name, ": background is not the transparency key");

    if (group == SpriteGroup::Head || group == SpriteGroup::Body) {
        bool crawl = name.find("Crawl") != std::string::npos;
        // Upright heads need clear left, right and top edges, and bodies need clear left, right
        // and bottom. Names containing Crawl_L need T, B and L. Other crawl heads need T, B and R,
        // and other crawl bodies need T, B and L.
        std::string margins = !crawl ? (group == SpriteGroup::Head ? "LRT" : "LRB")
                              : name.find("Crawl_L") != std::string::npos ? "TBL"
                              : group == SpriteGroup::Head ? "TBR" : "TBL";
        for (char edge : margins)
            if (!edgeClear(p, edge))
                problems.add(name, ": no transparent margin on edge ", edge);
        // The sprite needs at least 20 pixels of exactly (192,192,192).
        if (count(p, baseGrey) < 20)
            problems.add(name, ": too little base grey (192,192,192) for the player colour");
        for (Rgb c : p.data)
            if (c.isGrey() && c.r > 192) {
                problems.add(name, ": pure grey lighter than base grey (", int(c.r), ")");
                break;
            }
    }
    if (group == SpriteGroup::Bomb) {
        // The sprite needs at least 150 pure black pixels, and the pixel at (14,19) must itself be
        // black.
        if (count(p, black) < 150 || p.at(14, 19) != black)
            problems.add(name, ": bomb body is not pure black");
    }
    if (group == SpriteGroup::Flag) {
        const Rgb red{255, 0, 0};
        if (count(p, red) < 100)
            problems.add(name, ": too little pure red cloth");
        // Columns 0 to 12 are scanned, and each red pixel there adds its own message.
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x <= 12; ++x)
                if (p.at(x, y) == red)
                    problems.add(name, ": pure red left of the pole at ", x, ",", y);
        // The foot pixel only has to differ from the key, so any pole colour passes.
        if (p.at(12, 31) == keyColour)
            problems.add(name, ": the pole does not reach its foot (12,31)");
    }
    if (group == SpriteGroup::Powerup) {
        const Rgb danger{235, 20, 20};
        // Ids 48 and 50 need at least 50 pixels of (235,20,20), and every other powerup must have
        // none.
        bool bad = id == 48 || id == 50;
        int frame = count(p, danger);
        if (bad && frame < 50)
            problems.add(name, ": a bad powerup without its red frame");
        if (!bad && frame > 0)
            problems.add(name, ": a good powerup with the red frame colour");
    }
}

void checkWav(const fs::path& path, const std::string& name, Problems& problems)
{
    std::string bytes = readAll(path);
    // These are little-endian readers without bounds checks, and they are only called after the
    // header test has confirmed at least 44 bytes.
    auto u16 = [&](size_t at) { return static_cast<unsigned>(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8)); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    // The file must have a canonical 44-byte header with "fmt " at offset 12 and "data" at 36.
    // compare returns nonzero on a mismatch.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE") ||
        bytes.compare(12, 4, "fmt ") || bytes.compare(36, 4, "data")) {
        problems.add(name, ".wav: not a plain RIFF WAVE file");
        return;
    }
    // Offset 20 is the format tag (1 is PCM), 22 the channel count, 24 the sample rate and 34 the
    // bits per sample.
    if (u16(20) != 1 || u16(22) != 1 || u32(24) != 44100 || u16(34) != 16)
        problems.add(name, ".wav: not mono 16-bit 44.1 kHz PCM");
    // The data size is divided by 2 bytes per mono sample and by 44100, so 88200 bytes gives 1.0
    // s.
    double seconds = u32(40) / 2.0 / 44100.0;
    if (u32(40) + 44 != bytes.size())
        problems.add(name, ".wav: data size does not match the file");
    if (seconds < 0.05 || seconds > 2.0)
        problems.add(name, ".wav: length ", seconds, " s");
}

void checkOgg(const fs::path& path, const std::string& name, Problems& problems)
{
    OggVorbis_File vf;
    // ov_fopen returns 0 on success; on failure vf holds nothing to clear.
    if (ov_fopen(path.string().c_str(), &vf) != 0) {
        problems.add(name, ".ogg: not an Ogg Vorbis file");
        return;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels != 2 || info->rate != 44100)
        problems.add(name, ".ogg: not stereo 44.1 kHz");
    // ov_pcm_total counts samples per channel. The division uses 44100 even when the reported rate
    // differs.
    double seconds = static_cast<double>(ov_pcm_total(&vf, -1)) / 44100.0;
    if (seconds < 16 || seconds > 32)
        problems.add(name, ".ogg: loop length ", seconds, " s (16-32 s wanted)");
    ov_clear(&vf);
}

} // namespace

std::vector<RunFolderFont> runFolderFonts(const std::string& face, const std::string& fallback)
{
    // Each entry pairs a name inside the run folder with the source file that name must match.
    return {{"fonts/OCRA.ttf", face}, {"fonts/DejaVuSansMono.ttf", fallback}};
}

std::vector<std::string> verifyRunFolder(const std::string& runFolder, const std::vector<RunFolderFont>& fonts)
{
    Problems problems;
    const fs::path root(runFolder);
    // A missing root gives exactly one problem, and nothing else is checked.
    if (!fs::is_directory(root)) {
        problems.add("no run folder at ", runFolder);
        return problems.list;
    }

    // Every image file by name: the game finds a sprite by name in any folder
    // below the run folder, so each must exist exactly once and never in the
    // run folder itself.
    std::map<std::string, std::vector<fs::path>> images;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !isImageExtension(entry.path().extension().string()))
            continue;
        // Files directly in the root are left out of the index, so the loop below reports them
        // separately.
        if (entry.path().parent_path() == root)
            continue;
        // The index is keyed by stem, so X.png and X.tga in different folders count as two copies
        // of X.
        images[entry.path().stem().string()].push_back(entry.path());
    }
    for (int id = 0; id < spriteCount; ++id) {
        const std::string& name = spriteNames[id];
        for (const char* ext : {".tga", ".bmp", ".png", ".jpg", ".jpeg"})
            if (fs::exists(root / (name + ext)))
                problems.add(name, ": lies in the run folder itself, where the game never looks");
        auto it = images.find(name);
        if (it == images.end()) {
            problems.add(name, ": missing");
            continue;
        }
        // Duplicated sprites are not checked further, because it is unclear which copy the game
        // would load.
        if (it->second.size() != 1) {
            problems.add(name, ": found ", it->second.size(), " times");
            continue;
        }
        checkSprite(id, it->second.front(), problems);
    }

    for (const std::string& name : soundNames) {
        fs::path path = root / "newSound" / (name + ".wav");
        if (!fs::is_regular_file(path))
            problems.add("newSound/", name, ".wav: missing");
        else
            checkWav(path, name, problems);
    }

    uintmax_t musicBytes = 0;
    for (const TrackInfo& track : musicTracks()) {
        fs::path path = root / "music" / (std::string(track.fileName) + ".ogg");
        if (!fs::is_regular_file(path)) {
            problems.add("music/", track.fileName, ".ogg: missing");
            continue;
        }
        // Only tracks that are present add to the total; the limit is 2 * 1024 * 1024 = 2097152
        // bytes.
        musicBytes += fs::file_size(path);
        checkOgg(path, track.fileName, problems);
    }
    if (musicBytes > 2u * 1024 * 1024)
        problems.add("music: ", musicBytes, " bytes, more than 2 MB");

    for (const RunFolderFont& font : fonts) {
        const fs::path path = root / font.name;
        if (!fs::is_regular_file(path))
            problems.add(font.name, ": missing");
        else if (fs::exists(font.source) && readAll(path) != readAll(font.source))
            problems.add(font.name, ": differs from ", font.source);
    }

    Pixels icon;
    // The icon must exist and decode to exactly 256 x 256 pixels.
    if (!fs::is_regular_file(root / "tamwick.png"))
        problems.add("tamwick.png: missing");
    else if (!loadPixels(root / "tamwick.png", icon) || icon.width != 256 || icon.height != 256)
        problems.add("tamwick.png: not a 256 x 256 image");
    return problems.list;
}
