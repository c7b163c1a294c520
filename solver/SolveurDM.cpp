// Per-deal driver: set-up of a deal, the one-trick shortcut, the walk over
// target trick counts that turns the yes/no search into a trick count, and
// the end-of-deal clean-up.
#include "solver/SolveurDM.h"

#include <algorithm>
#include <cassert>

#include "solver/TableTransposition.h"

namespace tirvalde {

TdonneDM DonneDM(const Tjeux& jeu, int denomination, int entameur) {
  TdonneDM d;
  d.Denomination = static_cast<uint8_t>(denomination);
  d.Entameur = static_cast<uint8_t>(entameur);
  d.Mains = jeu;
  return d;
}

TListeSDM::TListeSDM(const OptionsSolveur& options)
    : T_(TablesS()),
      Options(options),
      Table(options.LimiteArene),
      HistoriqueEntame(4 * 4 * 13 * PasRangHistorique, 0),
      MemoireSecond(4 * 13 * 8192, 13),
      MemoireTroisieme(13 * 15 * 8192, 0xFF),
      Motifs(4 * 8192, 0),
      DetenteurTete(4 * 8192, 0) {
  TablesCouleur.assign(4 * 8 * 8192 * 4, TEntreeCouleur{});
  MemoCouleur.assign(size_t{1} << BitsMemoCouleur, TMemoCouleur{});
  CasesMemoCouleur.reserve(RecordsMemoCouleur);
  Dispositions.assign(size_t{1} << BitsDispositions, 0);
  EntreesSecond.reserve(EntreesMemoiresMax);
  EntreesTroisieme.reserve(EntreesMemoiresMax);
}

int TListeSDM::Resout(const TdonneDM& donne) {
  TfutursPlis futur;
  if (!SolveDonne(donne, futur)) return -1;
  return futur.Plis[0];
}

bool TListeSDM::SolveDonne(const TdonneDM& donne, TfutursPlis& futur) {
  DonneCourante = donne;
  FuturCourant = &futur;
  futur = TfutursPlis{};
  const auto& jouees = donne.CouleursJouees;
  Entameur = donne.Entameur;
  const int e = Entameur >= 1 && Entameur <= 4 ? Entameur : 0;
  futur.Joueur = e == 0 ? 0 : jouees[2] ? Precedent[e] : jouees[1] ? Partenaire[e] : jouees[0] ? Suivant[e] : e;
  if (!PrepareDonne()) {
    futur.Issue = IssueDonne::DonneInvalide;
    futur.Plis[0] = -1;
    return true;
  }
  if (NbCartesJeu < 5) {
    CompteUnPli();
    return true;
  }
  GardeOuVide();
  CalculeMotifs();
  NoeudsCrees = 0;
  InverseTT = (Entameur & 1) == 0;

  // The caller's guess and bounds are on the tricks of the side to play at
  // the root; the walk counts Entameur's side.
  int lo = 0, hi = NbPlis;
  int g = NbCartesJeu == 52 ? EstimePlis() : NbPlis / 2;
  if (Options.BornesAppelant) {
    const bool inverse = PositionRacine % 2 == 0;
    const int pmin = std::clamp<int>(donne.PlisMin, 0, NbPlis), pmax = std::clamp<int>(donne.PlisMax, 0, NbPlis);
    lo = inverse ? NbPlis - pmax : pmin;
    hi = inverse ? NbPlis - pmin : pmax;
    if (lo > hi) lo = hi = std::clamp(lo, 0, NbPlis);  // bounds that contradict each other: no search to make
    if (donne.Estimation >= 0) g = inverse ? NbPlis - donne.Estimation : donne.Estimation;
    g = std::clamp(g, lo, hi);
  }

  bool fini = true;
  for (;;) {
    try {
      InitMemoires();
      // Target walk: each search moves the target by one trick from the guess.
      while (lo < hi) {
        // A request stopped before this search starts stops here, however
        // small the search would be.
        if (Annule && Annule->load(std::memory_order_relaxed)) throw ArretRecherche::Annule;
        Cible = lo == g ? g + 1 : g;
        InitRecherche();
        DebutRecherche();
        Cherche(Racine);
        if (Racine->Resultat == 1) {
          lo = Cible;
          g = Cible;
        } else {
          hi = Cible - 1;
          g = Cible - 1;
        }
        NbNoeuds = 0;
      }
      futur.Nombre = 1;
      futur.Plis[0] = PositionRacine % 2 == 0 ? NbPlis - g : g;
    } catch (ArretRecherche raison) {
      NbNoeuds = 0;
      if (raison == ArretRecherche::Memoire && TableHeritee) {
        // The bounds kept from earlier calls filled the arena: this call
        // starts again with an empty table, as it would without them (the
        // window proved so far stays proved), from the deal's position: the
        // search it left had cards of the hands on the table.
        Table.Vide();
        TableHeritee = false;
        PrepareDonne();
        continue;
      }
      futur.Nombre = 1;
      futur.Plis[0] = -1;
      futur.Issue = raison == ArretRecherche::Annule ? IssueDonne::Annulee : IssueDonne::MemoireAtteinte;
      fini = raison != ArretRecherche::Annule;
      VideGardees();
    }
    break;
  }
  NbNoeudsTotal += NoeudsCrees;
  FinDonne();
  return fini;
}

void TListeSDM::GardeOuVide() {
  bool memesCartes = AtoutGarde >= 0;
  for (int p = 1; p <= 4 && memesCartes; ++p)
    for (int s = 1; s <= 4; ++s) memesCartes = memesCartes && MainsGardees[p][s] == Mains[p][s];
  // The memories of the following hands' cut-off cards are good first
  // guesses for the next call on the same cards and strain (another
  // declarer, another lead); the bounds stay too, up to a size.
  MemoiresGardees = memesCartes && Atout == AtoutGarde && Options.TableGardee;
  const bool garderTable = MemoiresGardees && Table.OctetsUtilises() <= Options.LimiteGardee;
  if (!garderTable) Table.Vide();
  if (!(memesCartes && Options.CouleursGardees)) VideTablesCouleur();
  TableHeritee = garderTable && Table.OctetsUtilises() > 0;
  MainsGardees = Mains;
  AtoutGarde = Atout;
}

void TListeSDM::VideGardees() {
  Table.Vide();
  VideTablesCouleur();
  AtoutGarde = -1;
  TableHeritee = false;
  MemoiresGardees = false;
}

bool TListeSDM::PrepareDonne() {
  const TdonneDM& d = DonneCourante;
  if (d.Entameur < 1 || d.Entameur > 4 || d.Denomination < 1 || d.Denomination > 5) return false;
  Atout = d.Denomination % 5;
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 4; ++s) {
      if (d.Mains(p, s) & ~uint32_t{0x1FFF}) return false;
      Mains[p][s] = d.Mains(p, s);
    }
  PositionRacine = d.CouleursJouees[2] ? 4 : d.CouleursJouees[1] ? 3 : d.CouleursJouees[0] ? 2 : 1;
  // Put the cards already played to the trick back into their hands, so that
  // the search starts at the beginning of the trick.  A played card must be
  // a real card held by nobody, and a player who followed with another suit
  // must have been void in the suit led.
  int p = Entameur;
  const int couleurEntamee = d.CouleursJouees[0];
  for (int i = 0; i + 1 < PositionRacine; ++i, p = Suivant[p]) {
    const int s = d.CouleursJouees[i], r = d.RangsJoues[i];
    if (s < 1 || s > 4 || r < 0 || r > 12) return false;
    for (int q = 1; q <= 4; ++q)
      if (Mains[q][s] & (1u << r)) return false;
    if (i > 0 && s != couleurEntamee && Mains[p][couleurEntamee] != 0) return false;
    Mains[p][s] |= 1u << r;
  }
  NbCartesJeu = 0;
  for (int s = 1; s <= 4; ++s) {
    Restantes[s][0] = Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s];
    NbCartesJeu += T_.NbCartes(Restantes[s][0]);
  }
  Cle = ~uint64_t{0};
  ValeurCarte.fill(-1);
  if (NbCartesJeu == 0 || NbCartesJeu % 4 != 0) return false;
  for (int q = 1; q <= 4; ++q) {
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += T_.NbCartes(Mains[q][s]);
    if (n != NbCartesJeu / 4) return false;
  }
  ProfondeurMax = NbCartesJeu - 4;
  SeuilProfondeur = NbCartesJeu - 35;
  NbPlis = T_.PliDeCarte(NbCartesJeu);
  return true;
}

// Four cards, one per player: the trick is played out directly.
void TListeSDM::CompteUnPli() {
  auto carte = [&](int q, int& s, int& r) {
    for (s = 1; s <= 4; ++s)
      if (Mains[q][s]) {
        r = PlusHaute(Mains[q][s]);
        return;
      }
  };
  int s = 0, r = 0;
  carte(Entameur, s, r);
  int couleurGagnante = s, meilleur = r, gagnant = Entameur;
  for (int q = Suivant[Entameur]; q != Entameur; q = Suivant[q]) {
    carte(q, s, r);
    if (s == couleurGagnante) {
      if (r > meilleur) meilleur = r, gagnant = q;
    } else if (s == Atout) {
      couleurGagnante = s, meilleur = r, gagnant = q;
    }
  }
  TfutursPlis& f = *FuturCourant;
  f.Nombre = 1;
  f.Plis[0] = (gagnant & 1) == (f.Joueur & 1) ? 1 : 0;
  carte(f.Joueur, s, r);
  f.Couleurs[0] = s;
  f.Rangs[0] = r;
}

// First guess of a full deal from the high-card points of the side on lead
// and its trumps.  Any guess gives the same count; a good one saves searches.
int TListeSDM::EstimePlis() const {
  int h = 0;
  for (int s = 1; s <= 4; ++s) {
    const uint32_t m = Mains[Entameur][s] | Mains[Partenaire[Entameur]][s];
    h += 4 * ((m >> 12) & 1) + 3 * ((m >> 11) & 1) + 2 * ((m >> 10) & 1) + ((m >> 9) & 1);
  }
  int g;
  if (Atout == 0) {
    g = h / 3 + 1;
  } else {
    g = T_.NbCartes(Mains[Entameur][Atout]) + T_.NbCartes(Mains[Partenaire[Entameur]][Atout]) - 6 + h / 3;
    g = std::max(g, 1);
  }
  return std::min(g, NbPlis);
}

// Owners of the cards of every set of cards of each suit.  Only sets made of
// cards in play at the start of the trick are ever read, and each of them is
// rewritten here for every deal, so the tables need no clearing.  The hands
// are those of the root with the cards already played put back.
void TListeSDM::CalculeMotifs() {
  for (int s = 1; s <= 4; ++s) {
    const uint32_t enJeu = Restantes[s][0];
    uint32_t* motifs = &Motifs[(s - 1) * 8192];
    uint8_t* detenteur = &DetenteurTete[(s - 1) * 8192];
    motifs[0] = 0;
    detenteur[0] = 0;
    int proprietaire[13] = {};
    for (int q = 1; q <= 4; ++q)
      for (int r = 0; r < 13; ++r)
        if (Mains[q][s] & (1u << r)) proprietaire[r] = q;
    // Subsets of enJeu in increasing order: a set without its top card is
    // smaller, so its entry is ready when the set is reached.
    for (uint32_t m = (0 - enJeu) & enJeu; m != 0; m = (m - enJeu) & enJeu) {
      const int c = PlusHaute(m);
      const int o = proprietaire[c];
      motifs[m] = (motifs[m & ~(1u << c)] << 2) | static_cast<uint32_t>(o - 1);
      detenteur[m] = static_cast<uint8_t>(o);
    }
  }
}

void TListeSDM::InitMemoires() {
  CoupTueurCouleur.fill(-1);
  CoupTueurRang.fill(-1);
  if (Options.OrdreCoups) InitOrdre(MemoiresGardees);
}

// The tables stay for the next call, which empties them unless it is on the
// same cards (GardeOuVide); without sharing they are emptied here.
void TListeSDM::FinDonne() {
  OctetsTableMax = std::max(OctetsTableMax, Table.OctetsUtilises());
  if (!Options.TableGardee) Table.Vide();
  if (!Options.CouleursGardees) VideTablesCouleur();
  if (!Options.TableGardee && !Options.CouleursGardees) AtoutGarde = -1;
}

}  // namespace tirvalde
