#pragma once
// LayoutRows: checks that a running screen is built by its layout rows (app/Placement.h), the
// rows the content generator draws the frames, overlays and fitted pictures by. Each row's
// picture must be shown by a node where the row puts it, with the row's anchor, scale, z-order
// and tag; and each picture the screen shows must come from a row, so that a node moved by hand
// after it was placed, or placed by a copy of the numbers, fails and says which row disagrees.
// Where a row lands is worked out here from the design's rule, not by the screen kit's code:
// (x k, H - y k) with k = (sx, sy), or the smaller scale for the rows that keep their proportions.
// Header only; main thread only.
#include "app/Layout.h"
#include "app/Placement.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// A picture as a row places it, or as a node shows it, in the screen's own space.
struct PlacedPicture {
    std::string picture;
    engine::Vec2 position;
    engine::Vec2 anchor;
    engine::Vec2 scale;
    int z = 0;
    int tag = engine::kNodeTagInvalid;
    std::string type; // the node's kind, for what the rows do not place
};

inline PlacedPicture placeOf(const Placement::Picture& row, const Layout& layout)
{
    const bool uniform = row.scaling == Placement::Scaling::Uniform;
    const float kx = uniform ? layout.uniformScale() : layout.sx;
    const float ky = uniform ? layout.uniformScale() : layout.sy;
    return {row.picture,
            {row.x * kx, layout.height - row.y * ky},
            {Placement::anchorX(row.anchor), Placement::anchorY(row.anchor)},
            {kx, ky * row.stretchY},
            row.z,
            row.tag,
            ""};
}

inline PlacedPicture placeOf(const Placement::Button& row, const Layout& layout)
{
    return {row.normal,
            {row.x * layout.sx, layout.height - row.y * layout.sy},
            {Placement::anchorX(row.anchor), Placement::anchorY(row.anchor)},
            {layout.sx, layout.sy},
            0,
            row.tag,
            ""};
}

template <typename Rows>
void addRows(std::vector<PlacedPicture>& out, const Rows& rows, const Layout& layout)
{
    for (const auto& row : rows) {
        out.push_back(placeOf(row, layout));
    }
}

// Every node under `root` that shows a picture, in root's space, leaving out the subtrees of
// the kinds in `elsewhere` (parts placed by rules of their own, or checked on their own). A menu
// item is one picture: its images are its own parts.
inline void collectShown(const engine::Node* root, const std::set<std::string>& elsewhere,
                         std::vector<PlacedPicture>& out, const engine::Node* node = nullptr,
                         engine::Vec2 scale = {1, 1})
{
    for (const auto& child : (node ? node : root)->getChildren()) {
        if (elsewhere.count(child->typeName())) {
            continue;
        }
        const engine::Vec2 childScale(scale.x * child->getScaleX(), scale.y * child->getScaleY());
        engine::NodeInfo info;
        child->describe(info);
        if (info.image && !info.image->empty()) {
            const engine::Node* parent = child->getParent();
            out.push_back({*info.image, root->convertToNodeSpace(parent->convertToWorldSpace(child->getPosition())),
                           child->getAnchorPoint(), childScale, child->getZOrder(), child->getTag(),
                           child->typeName()});
        }
        if (!dynamic_cast<const engine::MenuItem*>(child.get())) {
            collectShown(root, elsewhere, out, child.get(), childScale);
        }
    }
}

inline std::string pointText(const engine::Vec2& p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

inline void expectBuiltByRows(const std::string& screen, const std::vector<PlacedPicture>& shown,
                              const std::vector<PlacedPicture>& rows)
{
    const auto near = [](const engine::Vec2& a, const engine::Vec2& b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    };
    const auto same = [&near](const PlacedPicture& a, const PlacedPicture& b) {
        return a.picture == b.picture && near(a.position, b.position);
    };
    for (const PlacedPicture& row : rows) {
        const auto node =
            std::find_if(shown.begin(), shown.end(), [&](const PlacedPicture& s) { return same(s, row); });
        if (node == shown.end()) {
            std::string where;
            for (const PlacedPicture& s : shown) {
                if (s.picture == row.picture) {
                    where += " " + pointText(s.position);
                }
            }
            ADD_FAILURE() << screen << ": the row of " << row.picture << " puts it at " << pointText(row.position)
                          << (where.empty() ? "; no node shows it" : "; it shows at" + where);
            continue;
        }
        EXPECT_TRUE(near(node->anchor, row.anchor)) << screen << ": " << row.picture << " hangs by another anchor";
        EXPECT_TRUE(near(node->scale, row.scale)) << screen << ": " << row.picture << " is scaled "
                                                  << pointText(node->scale) << ", its row " << pointText(row.scale);
        EXPECT_EQ(node->z, row.z) << screen << ": " << row.picture << "'s z-order";
        EXPECT_EQ(node->tag, row.tag) << screen << ": " << row.picture << "'s tag";
    }
    for (const PlacedPicture& s : shown) {
        if (std::none_of(rows.begin(), rows.end(), [&](const PlacedPicture& row) { return same(s, row); })) {
            ADD_FAILURE() << screen << ": " << s.picture << " (a " << s.type << ") at " << pointText(s.position)
                          << " is placed by no row";
        }
    }
}

} // namespace testsupport
