#pragma once
// Colours and small builders shared by the gallery's pages.
#include "ui/kit/KitTypes.h"

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
class TuiLay;
class TuiRect;
class TuiText;

constexpr TAlphaColor Page = 0xFFF3F5F8;
constexpr TAlphaColor Card = 0xFFFFFFFF;
constexpr TAlphaColor Accent = 0xFFF77715;
constexpr TAlphaColor Ink = 0xFF202227;
constexpr TAlphaColor Muted = 0xFF6B7280;
constexpr TAlphaColor Soft = 0xFFF6F7F9;

TuiText* Label(QWidget* parent, const QString& name, const QString& text, QRect geo, qreal size = 0, bool bold = false,
               TAlphaColor color = Ink);
// An icon on a coloured rounded tile, as the application cards show them.
TuiLay* IconTile(QWidget* parent, const QString& name, const QString& icon, TAlphaColor color, QRect geo);
TuiRect* CardRect(QWidget* parent, const QString& name, QSize size);
