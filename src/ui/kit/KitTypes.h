/*
 * Value types and Qt-registered enumerations shared across the kit, plus conversions between
 * QColor and a packed 32-bit ARGB value in which 0 stands for no colour. Q_NAMESPACE with
 * Q_ENUM_NS and Q_FLAG_NS lets the meta-object system name these values. That is what allows them
 * as Q_PROPERTY types, such as TImage's WrapMode.
 */
#pragma once
// Shared value types of the kit: 32-bit ARGB colours and the enumerations of
// alignment, anchors, corners, sides, easing and text placement.
#include <QColor>
#include <QObject>
#include <cstdint>

using TAlphaColor = std::uint32_t;

// 0 means "no colour" throughout the kit.
inline QColor KitColor(TAlphaColor c) { return QColor::fromRgba(c); }
// An invalid colour maps to 0, and a valid one packs as AARRGGBB, so opaque black is 0xFF000000
// and stays distinct from 0.
inline TAlphaColor KitAlphaColor(const QColor& c) { return c.isValid() ? c.rgba() : 0; }

namespace Kit {
// Required before the Q_ENUM_NS and Q_FLAG_NS registrations below.
Q_NAMESPACE

enum TAlignLayout { alNone, alTop, alBottom, alLeft, alRight, alClient, alCenter, alContents,
                    alMostTop, alMostBottom, alMostLeft, alMostRight, alHorizontal, alVertical };
Q_ENUM_NS(TAlignLayout)

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
// Each kind is its own bit, so anchors combine: left with top gives 3.
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TCorner { crTopLeft = 1, crTopRight = 2, crBottomLeft = 4, crBottomRight = 8 };
Q_DECLARE_FLAGS(TCorners, TCorner)
Q_FLAG_NS(TCorners)

enum TSide { sdTop = 1, sdLeft = 2, sdBottom = 4, sdRight = 8 };
Q_DECLARE_FLAGS(TSides, TSide)
Q_FLAG_NS(TSides)

enum TCornerType { ctRound, ctBevel, ctInnerRound, ctInnerLine };
Q_ENUM_NS(TCornerType)

enum TAnimationType { atIn, atOut, atInOut };
Q_ENUM_NS(TAnimationType)

enum TInterpolationType { itLinear, itQuadratic, itCubic, itQuartic, itQuintic, itSinusoidal,
                          itExponential, itCircular, itElastic, itBack, itBounce };
Q_ENUM_NS(TInterpolationType)

enum TTextAlign { taCenter, taLeading, taTrailing };
Q_ENUM_NS(TTextAlign)

enum TImageWrap { iwOriginal, iwFit, iwStretch, iwTile, iwCenter, iwPlace, iwCrop };
Q_ENUM_NS(TImageWrap)

enum TScrollDirections { sdBoth, sdHorizontal, sdVertical };
Q_ENUM_NS(TScrollDirections)

enum TInteractiveGesture { igiNone, igiLongTap, igiDoubleTap };
Q_ENUM_NS(TInteractiveGesture)
} // namespace Kit

// Provides | on the enum values, which the constants below need.
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TCorners)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TSides)

using namespace Kit;

// All four bits set, value 15; AllSides is 15 as well.
constexpr TCorners AllCorners = TCorners(crTopLeft | crTopRight | crBottomLeft | crBottomRight);
constexpr TSides AllSides = TSides(sdTop | sdLeft | sdBottom | sdRight);
constexpr TAnchors AnchorsLeftTop = TAnchors(akLeft | akTop);
