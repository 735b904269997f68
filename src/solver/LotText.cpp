#include "solver/LotText.h"

#include "solver/CarPalette.h"
#include "solver/LotDecoder.h"

namespace solver {

namespace {

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

Result<RgbaImage> LotText::ToImage(const std::vector<std::string>& rows) {
  if (rows.empty()) return Result<RgbaImage>::Fail("the lot text has no rows");
  const int width = static_cast<int>(rows[0].size());
  const int height = static_cast<int>(rows.size());
  RgbaImage image(width, height);
  for (int row = 0; row < height; ++row) {
    if (static_cast<int>(rows[row].size()) != width) {
      return Result<RgbaImage>::Fail("row " + std::to_string(row) + " of the lot text is " +
                                     std::to_string(rows[row].size()) + " wide, not " +
                                     std::to_string(width));
    }
    for (int x = 0; x < width; ++x) {
      const char c = rows[row][x];
      const Rgba colour = c == '.'   ? Rgba::Black()
                          : c == '#' ? Rgba::White()
                          : c == '*' ? Rgba::Red()
                                     : ColourOf(c);
      image.Set({x, height - 1 - row}, colour);
    }
  }
  return Result<RgbaImage>::Ok(std::move(image));
}

Result<Lot> LotText::Parse(const std::vector<std::string>& rows) {
  auto image = ToImage(rows);
  if (!image) return Result<Lot>::Fail(image.error());
  return LotDecoder::Decode(image.value());
}

Rgba LotText::ColourOf(char carCharacter) {
  return CarPalette::Colour(static_cast<unsigned char>(carCharacter));
}

int LotText::CarIndexOf(const Lot& lot, char carCharacter) {
  const Rgba colour = ColourOf(carCharacter);
  for (int car = 0; car < lot.CarCount(); ++car) {
    if (lot.Car(car).colour == colour) return car;
  }
  return -1;
}

std::vector<std::string> LotText::Format(const Lot& lot, const LotState& state) {
  std::vector<std::string> rows(lot.Height(), std::string(lot.Width(), '.'));
  const auto at = [&](Cell cell) -> char& { return rows[lot.Height() - 1 - cell.y][cell.x]; };
  for (int y = 0; y < lot.Height(); ++y) {
    for (int x = 0; x < lot.Width(); ++x) {
      const CellKind kind = lot.KindAt({x, y});
      if (kind != CellKind::Open) at({x, y}) = kind == CellKind::Wall ? '#' : '*';
    }
  }
  for (int car = 0; car < lot.CarCount(); ++car) {
    if (state.left[car]) continue;
    for (const Cell& cell : lot.Car(car).Cells(state.positions[car])) {
      if (lot.Contains(cell)) at(cell) = CarLetter(car);
    }
  }
  return rows;
}

char LotText::CarLetter(int car) {
  return car >= 0 && car < static_cast<int>(kLetters.size()) ? kLetters[car] : '?';
}

}  // namespace solver
