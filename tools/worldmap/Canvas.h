#pragma once

#include <string>
#include <vector>

namespace worldmap {

struct Colour {
    unsigned char r, g, b, a = 255;
};

// A flat list of shapes in world units; the two writers turn it into an SVG file and a PNG.
class Canvas {
  public:
    Canvas(double minX, double maxX, double minY, double maxY, double pixelsPerUnit, int legendWidth);

    void Rect(double x0, double y0, double x1, double y1, Colour fill, Colour stroke, bool dashed = false);
    void Line(const std::vector<std::pair<double, double>>& points, Colour colour, double width,
              bool dashed = false);
    void Dot(double x, double y, double radiusPx, Colour fill, Colour stroke);
    void Text(double x, double y, const std::string& text, int sizePx, Colour colour, bool centred = false);
    // Legend rows live in the panel right of the map, in pixels.
    void LegendSwatch(int row, Colour colour, const std::string& label, bool line = false,
                      bool dashed = false);
    void Title(const std::string& title);

    bool WriteSvg(const std::string& path) const;
    bool WritePng(const std::string& path, const std::string& fontPath) const;

    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    struct Shape {
        enum Kind { kRect, kLine, kDot, kText } kind;
        std::vector<std::pair<double, double>> pts;  // pixels
        Colour fill{0, 0, 0, 0}, stroke{0, 0, 0, 0};
        double size = 1;
        bool dashed = false, centred = false;
        std::string text;
    };
    std::pair<double, double> Px(double x, double y) const;

    double minX_, maxY_, scale_;
    int width_, height_, mapWidth_;
    std::vector<Shape> shapes_;
};

}  // namespace worldmap
