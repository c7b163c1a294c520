#include "model/Tables.h"

#include <bit>
#include <sstream>
#include <string_view>

namespace tirvalde {
namespace {

// Playing-trick values by length: "honours present = hundredths".  Every
// combination not listed is worth 0.  "none" is the suit without A K Q J T.
constexpr std::string_view ValeursParLongueur[9] = {
    "",
    "A=10",
    "AK=200 AQ=150 AJ=100 AT=100 KQ=100 KJ=75 KT=50 QJ=50 QT=0",
    "AKQ=300 AKJ=250 AKT=200 AK=200 AQJ=250 AQT=225 AQ=150 AJT=175 AJ=100 AT=100 "
    "KQJ=200 KQT=150 KQ=100 KJT=150 KJ=75 KT=50 QJT=100 QJ=50 QT=0",
    "AKQJ=400 AKQT=400 AKQ=300 AKJT=275 AKJ=250 AKT=200 AK=200 AQJT=350 AQJ=250 "
    "AQT=175 AQ=150 AJT=175 AJ=125 AT=100 A=100 KQJT=300 KQJ=200 KQT=170 KQ=150 "
    "KJT=150 KJ=125 KT=75 K=50 QJT=100 QJ=50 QT=50 Q=25 JT=25 J=0 T=0 none=0",
    "AKQJT=500 AKQJ=500 AKQT=500 AKQ=450 AKJT=450 AKJ=450 AKT=400 AK=450 AQJT=450 "
    "AQJ=400 AQT=350 AQ=300 AJT=325 AJ=325 AT=200 A=150 KQJT=400 KQJ=350 KQT=325 "
    "KQ=250 KJT=250 KJ=225 KT=175 K=200 QJT=200 QJ=200 QT=175 Q=100 JT=100 J=50 "
    "T=0 none=0",
    "AKQJT=600 AKQJ=600 AKQT=600 AKQ=600 AKJT=550 AKJ=550 AKT=500 AK=500 AQJT=550 "
    "AQJ=550 AQT=525 AQ=450 AJT=475 AJ=450 AT=400 A=400 KQJT=500 KQJ=500 KQT=470 "
    "KQ=450 KJT=450 KJ=425 KT=375 K=350 QJT=400 QJ=350 QT=300 Q=300 JT=300 J=250 "
    "T=250 none=250",
    "AKQJT=700 AKQJ=700 AKQT=700 AKQ=700 AKJT=675 AKJ=675 AKT=650 AK=625 AQJT=650 "
    "AQJ=650 AQT=625 AQ=550 AJT=575 AJ=550 AT=500 A=500 KQJT=600 KQJ=600 KQT=570 "
    "KQ=550 KJT=550 KJ=525 KT=475 K=450 QJT=500 QJ=450 QT=400 Q=400 JT=350 J=350 "
    "T=350 none=350",
    "AKQJT=800 AKQJ=800 AKQT=800 AKQ=800 AKJT=800 AKJ=750 AKT=700 AK=700 AQJT=750 "
    "AQJ=750 AQT=725 AQ=650 AJT=675 AJ=650 AT=600 A=600 KQJT=700 KQJ=700 KQT=670 "
    "KQ=650 KJT=650 KJ=625 KT=575 K=550 QJT=600 QJ=550 QT=500 Q=500 JT=450 J=450 "
    "T=450 none=450",
};

uint32_t MasqueHonneursTexte(std::string_view lettres) {
  uint32_t masque = 0;
  if (lettres == "none") return 0;
  for (char c : lettres) {
    switch (c) {
      case 'A':
        masque |= 1u << 12;
        break;
      case 'K':
        masque |= 1u << 11;
        break;
      case 'Q':
        masque |= 1u << 10;
        break;
      case 'J':
        masque |= 1u << 9;
        break;
      case 'T':
        masque |= 1u << 8;
        break;
    }
  }
  return masque;
}

TablesGlobales Construit() {
  TablesGlobales t{};
  for (uint32_t m = 0; m < 8192; ++m) t.NbCartes[m] = static_cast<uint8_t>(std::popcount(m));

  for (auto& table : t.ValeurMain) table.fill(0);
  for (uint32_t m = 0; m < 8192; ++m) {
    if ((m & ~uint32_t{MasqueHonneurs}) != 0) continue;
    t.ValeurMain[0][m] = ((m >> 12) & 1) * 4 + ((m >> 11) & 1) * 3 + ((m >> 10) & 1) * 2 + ((m >> 9) & 1);
  }
  for (int longueur = 1; longueur <= 8; ++longueur) {
    std::istringstream entrees{std::string(ValeursParLongueur[longueur])};
    std::string entree;
    while (entrees >> entree) {
      const auto egal = entree.find('=');
      const uint32_t masque = MasqueHonneursTexte(std::string_view(entree).substr(0, egal));
      t.ValeurMain[longueur][masque] = std::stoi(entree.substr(egal + 1));
    }
  }

  t.Bits[0] = 0;
  for (int k = 1; k <= 16; ++k) t.Bits[k] = 1u << (k - 1);
  for (int k = 17; k <= 29; ++k) t.Bits[k] = 1u << (k - 17);
  for (int k = 0; k < 14; ++k) t.BitsRang[k] = 1u << k;
  t.Bits64.fill(0);
  for (int k = 1; k <= 53; ++k) t.Bits64[k] = uint64_t{1} << (k - 1);
  t.Bits64[57] = uint64_t{1} << 56;
  t.Bits64[61] = uint64_t{1} << 60;
  return t;
}

}  // namespace

const TablesGlobales& Tables() {
  static const TablesGlobales tables = Construit();
  return tables;
}

int ValeurLevees(uint32_t masque) {
  int longueur = NbCartes(masque);
  if (longueur == 0) return 0;
  if (longueur > 8) longueur = 8;
  return Tables().ValeurMain[longueur][masque & MasqueHonneursDix];
}

int ArrondiCentiemes(int centiemes) {
  int unites = centiemes / 100;
  const int reste = centiemes % 100;
  if (reste > 50 || (reste == 50 && unites % 2 == 1)) ++unites;
  return unites;
}

}  // namespace tirvalde
