#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/math.h"

namespace pavo {

/// How many shape kinds there are (`formeInt` 0..9).
inline constexpr int kNombreDeFormes = 10;
/// How many shape colours there are (`couleurInt` 0..4).
inline constexpr int kNombreDeCouleurs = 5;

/// Kind names by `formeInt`; the picture is "Forme_png/f_" + name, the outline template
/// "Forme_collider/collider" + name.
inline constexpr std::array<std::string_view, kNombreDeFormes> LesFormes{
    "Rectangle", "Rond",    "Poire",  "Triangle", "Demirond",
    "Barre",     "Losange", "Courbe", "Tunnel",   "Ellipse"};

/// Per kind, the picture's two extents at scale 1, world units: x for turns 0 and 2,
/// y for turns 1 and 3.
inline constexpr std::array<Vec2, kNombreDeFormes> LesFormesTaille{{{3.4f, 6.75f},
                                                                    {6.f, 6.f},
                                                                    {5.25f, 7.58f},
                                                                    {4.4f, 7.55f},
                                                                    {3.28f, 6.4f},
                                                                    {1.4f, 10.53f},
                                                                    {3.36f, 6.89f},
                                                                    {5.66f, 5.18f},
                                                                    {5.33f, 6.47f},
                                                                    {1.67f, 10.f}}};

/// Per kind, a factor on the shape's scale while it sits in the palette.
inline constexpr std::array<float, kNombreDeFormes> LesFormesTailleDansLeMenu{1, 1, 1, 1, 1,
                                                                              1, 1, 1, 1, 1};

/// Per kind, a factor on the shape's base size (the tunnel's picture is drawn larger).
inline constexpr std::array<float, kNombreDeFormes> LesFormesTailleBonus{1, 1, 1, 1,     1,
                                                                         1, 1, 1, 0.85f, 1};

/// Colour names by `couleurInt`.
inline constexpr std::array<std::string_view, kNombreDeCouleurs> LesCouleurs{
    "Bleu", "Jaune", "Rouge", "Vert", "Rose"};

/// Material colour by `couleurInt`, alpha 1.
inline constexpr std::array<Color, kNombreDeCouleurs> LesCouleursRGB{
    {{0.f, 0.616f, 0.875f, 1.f},
     {1.f, 0.867f, 0.f, 1.f},
     {0.882f, 0.f, 0.102f, 1.f},
     {0.33f, 0.73f, 0.075f, 1.f},
     {0.95f, 0.714f, 0.812f, 1.f}}};

/// The slots a random colour is drawn from, one uniformly: blue, yellow and red twice as
/// often as green and pink.
inline constexpr std::array<int, 8> LesCouleursAleatoires{0, 0, 1, 1, 2, 2, 3, 4};

/// The kind name of `formeInt`, or "" outside 0..9.
std::string nomDeLaForme(int formeInt);
/// The kind number of a kind name, or -1 when the name is not a kind.
int numeroDeLaForme(std::string_view forme);
/// The colour name of `couleurInt`, or "" outside 0..4.
std::string nomDeLaCouleur(int couleurInt);
/// The colour number of a colour name, or -1 when the name is not a colour.
int numeroDeLaCouleur(std::string_view couleur);

} // namespace pavo
