#pragma once
// One cell of a Table. The table measures cells, narrows the ones that are too
// wide with SetWidth (wrapped content re-flows and may end narrower than
// asked, or stay wider when it cannot break), and draws each at its column's
// position.

class TableColumn {
 public:
  virtual ~TableColumn() = default;
  // Draws the cell with its top-left corner at the current origin.
  virtual void Draw() const = 0;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  virtual void SetWidth(int width) = 0;
};
