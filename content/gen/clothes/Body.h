#pragma once
// Body: the heroine's one geometry. Every garment is drawn against these points, in the
// 640x960 design space (origin top-left, y down), so that a worn picture cropped tight and
// placed by its top-right corner lands on the body drawn with its top-left at (121, 121).
// Also draws the body itself, her face (with the expressions the portraits use), the closed
// eyes and the base T-shirt. Pure drawing functions; any thread.
#include "content/gen/clothes/Ink.h"
#include "content/gen/common/GameTables.h"
#include "dressing/OutfitRules.h"

#include <string>
#include <vector>

namespace content::body {

using ink::P;
using ink::Path;

// Places the game itself fixes.
inline constexpr int kBodyLeft = OutfitRules::kBodyAt.x, kBodyTop = OutfitRules::kBodyAt.y; // top-left
inline constexpr int kClosedEyesRight = OutfitRules::kClosedEyesAt.x, kClosedEyesTop = OutfitRules::kClosedEyesAt.y;
inline constexpr int kBaseTeeRight = OutfitRules::kBaseTshirtAt.x, kBaseTeeTop = OutfitRules::kBaseTshirtAt.y;
inline constexpr int kGiftTeeRight = tables::kGiftTshirtX, kGiftTeeTop = tables::kGiftTshirtY; // 4201..4212
inline constexpr int kDefaultHairRight = OutfitRules::kDefaultHairAt.x, kDefaultHairTop = OutfitRules::kDefaultHairAt.y;

// The centre line and the landmarks every garment is measured from.
inline constexpr double kCx = 245;
inline constexpr double kHeadTop = 125, kHeadCy = 184, kHeadRx = 56, kChinY = 243;
inline constexpr double kEyeY = 197, kEyeDx = 25;
inline constexpr double kEarY = 202;
inline constexpr double kNeckHalf = 12, kNeckBaseY = 252;
inline constexpr double kShoulderY = 262, kShoulderHalf = 64; // top of the shoulder, its outer end
inline constexpr double kArmpitY = 318, kChestY = 330, kChestHalf = 49;
inline constexpr double kWaistY = 420, kWaistHalf = 36;
inline constexpr double kHipY = 492, kHipHalf = 55;
inline constexpr double kCrotchY = 552;
inline constexpr double kKneeY = 706, kAnkleY = 880, kSoleY = 936;

// side: +1 is the viewer's right, -1 the viewer's left.
inline double sx(int side, double dx)
{
    return kCx + side * dx;
}

// Arm: centre line from the shoulder joint through elbow and wrist to the finger tips.
std::vector<P> armLine(int side);
std::vector<double> armWidths();
double armElbowT(); // fractions of the way along armLine
double armWristT();
// Leg: centre line from the hip joint through the knee to the ankle.
std::vector<P> legLine(int side);
std::vector<double> legWidths();
double legKneeT();
// Half width of the leg at height y (between the crotch and the ankle), and its centre there.
double legHalfAt(double y);
double legCentreAt(int side, double y);
// The foot, turned a little outwards: ankle to toe tip.
Path footOutline(int side);
// The torso from the neck down to the tops of the legs.
Path torsoOutline();
// The width of the torso's half at height y (neck to crotch), for garments that follow it.
double torsoHalfAt(double y);

// Faces. The heroine's face in the dressing room uses expression 0.
struct Face {
    ink::Colour iris = ink::hex(0x8a5a44);
    bool lashes = true; // the girls' lashes; the boys have none
    double eyeScale = 1.1;
    int expression = 0; // 0 calm, 1 smile, 2 surprise, 3 pout, 4 tears, 5 grin,
                        // 6 cross, 7 shy, 8 wink, 9 worried
    ink::Colour brow = ink::hex(0x7a5040);
    bool freckles = false;
};

void drawBody(cairo_t* cr);                            // body, underwear and face (expression 0)
void drawBody(cairo_t* cr, const Face& face);          // the same with another face (the portraits)
void drawHead(cairo_t* cr, const Face& face);          // ears, head, face features
void drawHeadSkin(cairo_t* cr);                        // the skin of the head without features
void drawPlainHead(cairo_t* cr, const ink::Colour& c); // the head's shape alone, outlined (a mannequin)
void drawClosedEyes(cairo_t* cr);                      // exactly over the open eyes
void drawBaseTee(cairo_t* cr);                         // the plain T-shirt she wears when nothing covers her
// The expression number a portrait frame's expression text stands for.
int expressionFor(const std::string& text);

} // namespace content::body
