#pragma once
#include <string>
#include <vector>

// Centred lines that wait for `key` (true) or, unless -1, `secondKey` (false).
bool msgScreen(std::vector<std::string> lines, int key, int secondKey);
// The lines drawn centred onto the screen bitmap (see messageScreenLayout).
void msgScreenDraw(std::vector<std::string> lines);

// One line of a message screen as drawn: centred across the canvas, at `y`.
struct MessageLine {
    std::string text;
    int y = 0;
};
// Where msgScreenDraw puts the lines on a canvas of this size: a line wider
// than the canvas, less a margin each side, is wrapped over several, so every
// line is read whole. The last stands at half height; a message too tall for
// that starts a margin below the top, and lines that would end less than a
// margin above the bottom are left out.
std::vector<MessageLine> messageScreenLayout(const std::vector<std::string>& lines, int width, int height);
// The lines one given line takes on a message screen of this width.
int messageLineCount(const std::string& line, int width);
// The most lines a message screen of this height shows.
int messageScreenRows(int height);
// The room left and right of a message screen's lines, and above and below a
// tall message.
inline constexpr int messageMargin = 20;
// The drawing stress test with the file-stream timings; when their files
// cannot be written, a message says why instead and the menu comes back.
void profile();

// The message screen's state; msgScreen runs it on the screen loop. A key
// held as the screen opens never answers it: it counts once let go and
// pressed again.
class MessageScreen {
public:
    MessageScreen(std::vector<std::string> lines, int key, int secondKey);

    void update();
    void render();
    bool done() const { return first_ || second_; }
    // True when `key` ended the screen (also when both came in one update).
    bool result() const { return first_; }

private:
    std::vector<std::string> lines_;
    int key_;
    int secondKey_;
    bool opened_ = false;
    bool first_ = false;
    bool second_ = false;
};

// The profiling screen: thousands of sprites a frame under the timing
// overlay, and the file-stream timings; ends on an Escape (or button 2) press.
class ProfileScreen {
public:
    ProfileScreen(double unbufferedSeconds, double bufferedSeconds);

    void update();
    void render();
    bool done() const { return done_; }

private:
    double unbuffered_;
    double buffered_;
    bool done_ = false;
};
