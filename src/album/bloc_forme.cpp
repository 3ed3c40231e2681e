#include "album/bloc_forme.h"

#include <algorithm>
#include <cmath>

#include "composition/forme_types.h"
#include "platform/engine/log.h"

namespace pavo {

namespace {

int chiffre(int v) {
    return std::clamp(v, 0, 9);
}

// Every field must be a digit, or the block cannot be a shape at all.
std::optional<int> nombre(std::string_view texte) {
    int v = 0;
    for (char c : texte) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

int BlocForme::positionStockee(float c) {
    // Two separate float steps, so the stored digits match those of a 32-bit float sum
    // and product exactly.
    const float somme = c + 50.f;
    const float produit = somme * 100.f;
    if (std::isnan(produit)) {
        Log::warning("dessin : position inconnue, rangee au centre");
        return 5000;
    }
    // Clamped before rounding so that a huge value never overflows the conversion; a
    // shape beyond the field's range is kept at its edge rather than written as five
    // digits or a minus sign, which no reader could cut into blocks again.
    const float borne = std::clamp(produit, float(kPositionMin), float(kPositionMax));
    return int(std::nearbyint(borne)); // the default rounding mode: ties to even
}

float BlocForme::positionLue(int stockee) {
    return float(stockee) / 100.f - 50.f;
}

int BlocForme::chiffreDuZoom(float zoom) {
    // A shape out of the palette holds −1, which has no digit: it is kept as 0, the zoom
    // of a newly made shape, and nothing behaves differently by its zoom.
    if (std::isnan(zoom)) return 0;
    return int(std::clamp(std::nearbyint(zoom), 0.f, 9.f));
}

std::string BlocForme::ecrit() const {
    std::string s;
    s.reserve(kLongueur);
    for (int v : {formeInt, couleurInt, rotationInt, zoom})
        s += char('0' + chiffre(v));
    for (float c : {x, y})
        s += std::to_string(positionStockee(c));
    return s;
}

std::optional<BlocForme> BlocForme::lit(std::string_view texte) {
    auto champ = [&](std::size_t debut, std::size_t n) { return nombre(texte.substr(debut, n)); };
    std::optional<int> f, c, r, z, px, py;
    if (texte.size() == kLongueur) {
        f = champ(0, 1), c = champ(1, 1), r = champ(2, 1), z = champ(3, 1);
        px = champ(4, 4), py = champ(8, 4);
    }
    if (!f || !c || !r || !z || !px || !py || *c >= kNombreDeCouleurs || *r > 3) {
        Log::warning("dessin : bloc illisible, forme ignoree : " + std::string(texte));
        return std::nullopt;
    }
    return BlocForme{*f, *c, *r, *z, positionLue(*px), positionLue(*py)};
}

} // namespace pavo
