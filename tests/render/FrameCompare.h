#pragma once
// How closely two frames of the same size agree, as the two drawing devices' frames are
// compared: the share of pixels whose every channel is within a few levels of the other frame's
// pixel there, or of one of its eight neighbours. The slack of one pixel is for where the
// devices put the edge of a scaled picture: SDL's renderer cuts a picture's rectangle to whole
// pixels and smooths scaled pictures from sample points half a pixel from OpenGL's, so a soft
// edge can sit one pixel apart; a wrong colour, blend, flip or place does not pass for that.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace rendertest {

struct Agreement {
    double exact = 0;      // share of pixels with every channel within the tolerance where they are
    double close = 0;      // the same, allowing the neighbours
    int worst = 0;         // the largest difference of one channel where they are
    double worstBlock = 0; // the largest share of pixels that disagree in a block of 16 x 16
    bool sameSize = false;

    // Every channel within the tolerance on 99.5 % of the pixels (or `share`), and no block where
    // most disagree: a picture missing, misplaced or miscoloured, not the edges of many.
    bool good(double share = 0.995) const { return sameSize && close >= share && worstBlock <= 0.6; }
    std::string describe() const
    {
        return sameSize ? std::to_string(exact * 100) + "% of the pixels agree where they are, " +
                              std::to_string(close * 100) + "% within a pixel; worst " + std::to_string(worst) +
                              "; at most " + std::to_string(worstBlock * 100) + "% of a 16x16 block disagree"
                        : std::string("frames of different sizes");
    }
};

inline Agreement agreement(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width,
                           int tolerance = 3)
{
    Agreement result;
    result.sameSize = a.size() == b.size() && !a.empty() && width > 0 && a.size() % (std::size_t(width) * 4) == 0;
    if (!result.sameSize) {
        return result;
    }
    const int height = int(a.size() / (std::size_t(width) * 4));
    auto difference = [&](const std::vector<std::uint8_t>& p, int px, int py, const std::vector<std::uint8_t>& q,
                          int qx, int qy) {
        const std::size_t i = (std::size_t(py) * std::size_t(width) + std::size_t(px)) * 4;
        const std::size_t j = (std::size_t(qy) * std::size_t(width) + std::size_t(qx)) * 4;
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            worst = std::max(worst, std::abs(int(p[i + c]) - int(q[j + c])));
        }
        return worst;
    };
    // Whether p's pixel at (x, y) is matched by q there or next to it.
    auto matched = [&](const std::vector<std::uint8_t>& p, const std::vector<std::uint8_t>& q, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int qx = x + dx, qy = y + dy;
                if (qx >= 0 && qy >= 0 && qx < width && qy < height && difference(p, x, y, q, qx, qy) <= tolerance) {
                    return true;
                }
            }
        }
        return false;
    };
    constexpr int kBlock = 16;
    const int blocksWide = (width + kBlock - 1) / kBlock;
    std::vector<int> blockMisses(std::size_t(blocksWide) * std::size_t((height + kBlock - 1) / kBlock));
    std::size_t exact = 0, close = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int here = difference(a, x, y, b, x, y);
            result.worst = std::max(result.worst, here);
            if (here <= tolerance) {
                ++exact;
                ++close;
            } else if (matched(a, b, x, y) && matched(b, a, x, y)) {
                ++close;
            } else {
                ++blockMisses[std::size_t(y / kBlock) * std::size_t(blocksWide) + std::size_t(x / kBlock)];
            }
        }
    }
    const int most = blockMisses.empty() ? 0 : *std::max_element(blockMisses.begin(), blockMisses.end());
    result.worstBlock = double(most) / double(kBlock * kBlock);
    const double pixels = double(width) * double(height);
    result.exact = double(exact) / pixels;
    result.close = double(close) / pixels;
    return result;
}

} // namespace rendertest
