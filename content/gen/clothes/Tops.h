#pragma once
// Cuts shared by everything worn on the torso (tops, dresses, coats): the torso piece from the
// neckline to a hem, sleeves, cuffs and ribbed bands, all measured on the body of Body.h.
#include "content/gen/clothes/Garment.h"

namespace content::garment {

struct TorsoCut {
    double neckWidth = 17;  // half width of the neckline where it meets the shoulder
    double neckDepth = 268; // lowest point of the neckline, on the centre line
    bool vNeck = false;
    double shoulderY = 247;  // where the neckline meets the shoulder seam
    double hemY = 478;       // the hem, on the sides
    double hemFlare = 0;     // extra width at the hem
    double loose = 2;        // how much wider than the body it is along the sides
    bool curvedHem = false;  // a shirt's rounded tails
    bool sleeveless = false; // armholes round the shoulders instead of sleeves
    double strap = 10;       // the shoulder's width left on a sleeveless piece
};

struct SleeveCut {
    double length = 0.25; // fraction of the arm, 0 for none
    double extra = 3;     // looser than the arm at the shoulder
    double flare = 4;     // and at the cuff
    bool cuff = false;    // a band at the end in the trim colour
};

Path torsoPiece(const TorsoCut& cut);
// The torso piece and two sleeves in one outline, filled with the look's fabric.
void topWithSleeves(cairo_t* cr, const Look& look, const TorsoCut& cut, const SleeveCut& s, const Fabric& f = {});
void cuffBand(cairo_t* cr, int side, double t, double flare, const ink::Colour& c, double depth = 14);
// A band across the torso ending at y (a ribbed hem), `depth` high.
void hemBand(cairo_t* cr, double y, double depth, double extra, const ink::Colour& c);
// A skirt from `topY` (its width there follows the torso) to `hemY`, `hemHalf` wide at the
// hem, clearing the hips; `wave` ripples the hem over `folds` folds a side.
Path skirtPiece(double topY, double hemY, double hemHalf, double wave, int folds);
void ribLines(cairo_t* cr, double x0, double x1, double y0, double y1, double step);

} // namespace content::garment
