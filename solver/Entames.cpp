// Values of the cards of the player to play.  Each run of equivalent cards is
// solved once: the card is put on the table (CouleursJouees/RangsJoues) and
// the solver counts the tricks of the next player's side from the start of
// the trick, the player's side takes the rest.  A card that completes the
// trick is played out here: the trick goes to its winner, who leads the rest.
#include "solver/Entames.h"

#include <algorithm>

#include "model/Tables.h"

namespace tirvalde {

namespace {

// Cards already on the table (0..3, the first ones of CouleursJouees).
int CartesSurTable(const TdonneDM& d) {
  int k = 0;
  while (k < 3 && d.CouleursJouees[k] != 0) ++k;
  return k;
}

// The position is one the solver could be handed: the leader and strain
// exist, every hand holds as many cards once the cards on the table are put
// back, a card on the table is held by nobody and was not played twice, and
// a player who did not follow suit holds none of the suit led.
bool PositionValide(const TdonneDM& d, int k) {
  if (d.Entameur < 1 || d.Entameur > 4 || d.Denomination < 1 || d.Denomination > 5) return false;
  for (int i = k; i < 3; ++i)
    if (d.CouleursJouees[i] != 0) return false;
  std::array<std::array<uint32_t, 5>, 5> mains{};
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 4; ++s) {
      if (d.Mains(p, s) & ~uint32_t{MasqueCouleurPleine}) return false;
      for (int q = 1; q < p; ++q)
        if (mains[q][s] & d.Mains(p, s)) return false;
      mains[p][s] = d.Mains(p, s);
    }
  int p = d.Entameur;
  for (int i = 0; i < k; ++i, p = Suivant[p]) {
    const int s = d.CouleursJouees[i], r = d.RangsJoues[i];
    if (s < 1 || s > 4 || r < 0 || r > 12) return false;
    for (int q = 1; q <= 4; ++q)
      if (mains[q][s] & (1u << r)) return false;
    if (i > 0 && s != d.CouleursJouees[0] && d.Mains(p, d.CouleursJouees[0]) != 0) return false;
    mains[p][s] |= 1u << r;
  }
  int n = -1;
  for (int q = 1; q <= 4; ++q) {
    int c = 0;
    for (int s = 1; s <= 4; ++s) c += NbCartes(mains[q][s]);
    if (c == 0 || (n >= 0 && c != n)) return false;
    n = c;
  }
  return true;
}

// Winner of a full trick led by `meneur`: cards (suit, rank) in playing order.
int GagnantPli(const int (&couleurs)[4], const int (&rangs)[4], int meneur, int atout) {
  int gagnant = meneur, c = couleurs[0], r = rangs[0];
  for (int i = 1, q = Suivant[meneur]; i < 4; ++i, q = Suivant[q]) {
    if (couleurs[i] == c) {
      if (rangs[i] > r) r = rangs[i], gagnant = q;
    } else if (couleurs[i] == atout) {
      c = couleurs[i], r = rangs[i], gagnant = q;
    }
  }
  return gagnant;
}

}  // namespace

bool ValeursCartes(TListeSDM& solveur, const TdonneDM& donne, TvaleursCartes& valeurs) {
  valeurs = TvaleursCartes{};
  const int k = CartesSurTable(donne);
  if (!PositionValide(donne, k)) return true;
  int joueur = donne.Entameur;
  for (int i = 0; i < k; ++i) joueur = Suivant[joueur];
  valeurs.Joueur = joueur;

  // Tricks from the start of the current trick on.
  int plis = k;
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 4; ++s) plis += NbCartes(donne.Mains(p, s));
  plis /= 4;

  // Cards that separate runs: those of the other hands and those on the table.
  std::array<uint32_t, 5> ailleurs{};
  for (int p = 1; p <= 4; ++p)
    if (p != joueur)
      for (int s = 1; s <= 4; ++s) ailleurs[s] |= donne.Mains(p, s);
  for (int i = 0; i < k; ++i) ailleurs[donne.CouleursJouees[i]] |= 1u << donne.RangsJoues[i];

  // The value of the position for the player's side (his best card's) bounds
  // every card's: solved first, it leaves a card worth that value one search
  // (can the next side take one trick more than its share?  no), and the
  // bounds it stores serve every card after it.
  int valeur = -1;
  if (solveur.Reglages().BornesAppelant) {
    TfutursPlis futur;
    if (!solveur.SolveDonne(donne, futur)) return false;
    valeur = futur.Plis[0];
  }

  const int entamee = k > 0 ? donne.CouleursJouees[0] : 0;
  const bool fournit = entamee != 0 && donne.Mains(joueur, entamee) != 0;
  const int atout = donne.Denomination % 5;
  for (int s = 4; s >= 1; --s) {
    if (fournit && s != entamee) continue;
    const uint32_t main = donne.Mains(joueur, s);
    bool dansSuite = false;  // a card of the current run has been solved
    int valeurSuite = -1;
    for (int r = 12; r >= 0; --r) {
      if (ailleurs[s] & (1u << r)) dansSuite = false;  // a card of another hand or on the table ends the run
      if (!(main & (1u << r))) continue;
      if (!dansSuite) {
        TdonneDM suite = donne;
        // The caller's guess and bounds are on the player's side at this
        // position; the searches below count another side, or fewer tricks.
        suite.Estimation = -1;
        suite.PlisMin = 0;
        suite.PlisMax = 13;
        suite.Mains(joueur, s) = static_cast<uint16_t>(main & ~(1u << r));
        int levees;
        if (k < 3) {
          suite.CouleursJouees[k] = static_cast<uint8_t>(s);
          suite.RangsJoues[k] = static_cast<int8_t>(r);
          if (valeur >= 0) {
            // The next player's side takes at least what the best card leaves it.
            suite.PlisMin = static_cast<int8_t>(plis - valeur);
            suite.Estimation = suite.PlisMin;
          }
          TfutursPlis futur;
          if (!solveur.SolveDonne(suite, futur)) return false;
          levees = futur.Plis[0] < 0 ? -1 : plis - futur.Plis[0];
        } else {
          // The card completes the trick.
          int couleurs[4], rangs[4];
          for (int i = 0; i < 3; ++i) couleurs[i] = donne.CouleursJouees[i], rangs[i] = donne.RangsJoues[i];
          couleurs[3] = s, rangs[3] = r;
          const int gagnant = GagnantPli(couleurs, rangs, donne.Entameur, atout);
          const bool notre = (gagnant & 1) == (joueur & 1);
          levees = notre ? 1 : 0;
          if (plis > 1) {
            suite.Entameur = static_cast<uint8_t>(gagnant);
            suite.CouleursJouees = {};
            suite.RangsJoues = {};
            if (valeur >= 0) {
              // The player's side takes at most `valeur` in all.
              if (notre)
                suite.PlisMax = static_cast<int8_t>(std::max(valeur - 1, 0));
              else
                suite.PlisMin = static_cast<int8_t>(std::max(plis - 1 - valeur, 0));
            }
            TfutursPlis futur;
            if (!solveur.SolveDonne(suite, futur)) return false;
            const int reste = futur.Plis[0];
            levees = reste < 0 ? -1 : levees + (notre ? reste : plis - 1 - reste);
          }
        }
        valeurSuite = levees;
        dansSuite = true;
        ++valeurs.NbResolues;
      }
      const int i = valeurs.Nombre++;
      valeurs.Couleurs[i] = static_cast<int8_t>(s);
      valeurs.Rangs[i] = static_cast<int8_t>(r);
      valeurs.Levees[i] = static_cast<int8_t>(valeurSuite);
    }
  }
  return true;
}

bool CalculeEntames(TListeSDM& solveur, const Tjeux& jeu, int denomination, int declarant, TvaleursCartes& entames) {
  if (!ValeursCartes(solveur, DonneDM(jeu, denomination, Suivant[declarant]), entames)) return false;
  int plis = 0;
  for (int s = 1; s <= 4; ++s) plis += NbCartes(jeu(Sud, s));
  // The leader's side's tricks, turned into the declaring side's.
  for (int i = 0; i < entames.Nombre; ++i)
    if (entames.Levees[i] >= 0) entames.Levees[i] = static_cast<int8_t>(plis - entames.Levees[i]);
  return true;
}

}  // namespace tirvalde
