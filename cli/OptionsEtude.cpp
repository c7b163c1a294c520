#include "cli/OptionsEtude.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/Commandes.h"
#include "constraints/LectureContraintes.h"
#include "dealing/Alea.h"
#include "model/NotationPbn.h"
#include "model/Textes.h"

namespace tirvalde::cli {

void AjouteOptions(CLI::App& c, OptionsEtude& o) {
  c.add_option("--deals", o.NbDonnes, "Sample size")->check(CLI::Range(1, MaxDonnes));
  c.add_option("--declarer", o.Declarant, "Declarer: S, W, N or E");
  c.add_option("--strain", o.Couleur, "Strain: C, D, H, S or NT");
  c.add_option("--seed", o.Graine, "Seed: the same seed and thread count give the same sample");
  c.add_option("--threads", o.NbThreads, "Worker threads (default: processors - 2, at least 1)")
      ->check(CLI::Range(1, 256));
  c.add_option("--lang", o.LangueTexte, "Language of the texts: en or fr")->check(CLI::IsMember({"en", "fr"}));
  c.add_option("--max-attempts", o.MaxEssais, "Stop after this many random deals")
      ->check(CLI::Range(uint64_t{1}, UINT64_MAX));
  c.add_flag("--list", o.Liste, "Print every deal");
  c.add_flag("--json", o.Json, "Print the results as JSON");
  c.add_option("--pbn", o.FichierPbn, "Write the sample to a PBN file");
  c.add_option("--length", o.Longueurs, "Cards in a suit, e.g. S.H=5-13 (repeatable)");
  c.add_option("--suit-points", o.PointsCouleur, "High-card points in a suit, e.g. N.S=4-10 (repeatable)");
  c.add_option("--hcp", o.PH, "High-card points, e.g. S=15-17 (repeatable)");
  c.add_option("--pcs", o.PHL, "Points with length, e.g. S=15-18 (repeatable)");
  c.add_option("--aces", o.As, "Aces, e.g. N=1-4 (repeatable)");
  c.add_option("--tricks", o.Levees, "Estimated playing tricks, e.g. S=7-9 (repeatable)");
  c.add_option("--shape", o.Forme, "South's shape entry 0..16 or its English label");
  c.add_option("--constraints", o.FichierContraintes, "File of constraints, one per line (e.g. hcp S=15-17)");
}

bool Prepare(OptionsEtude& o, int& statut) {
  auto echec = [&](const std::string& message) {
    std::cerr << "tirvalde-cli: " << message << "\n";
    statut = StatutEntree;
    return false;
  };
  o.LangueEtude = o.LangueTexte == "fr" ? Langue::Francais : Langue::Anglais;

  const int declarant = o.Declarant.size() == 1 ? JoueurDeLettre(o.Declarant[0]) : 0;
  if (declarant == 0) return echec("bad declarer \"" + o.Declarant + "\" (S, W, N or E)");
  static const char* const Couleurs[] = {"C", "D", "H", "S", "NT"};
  o.CouleurEtudiee = 0;
  for (int c = 0; c < 5; ++c) {
    std::string texte = o.Couleur;
    for (auto& lettre : texte) lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(lettre)));
    if (texte == Couleurs[c]) o.CouleurEtudiee = c + 1;
  }
  if (o.CouleurEtudiee == 0) return echec("bad strain \"" + o.Couleur + "\" (C, D, H, S or NT)");

  o.Modele = ModeleContraintes::Neutre();
  if (!o.FichierContraintes.empty()) {
    std::ifstream fichier(o.FichierContraintes);
    if (!fichier) return echec("cannot read the constraint file \"" + o.FichierContraintes + "\"");
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    if (auto erreur = AppliqueFichier(o.Modele, contenu.str())) return echec(o.FichierContraintes + ": " + *erreur);
  }
  const std::pair<const char*, const std::vector<std::string>*> listes[] = {
      {"length", &o.Longueurs}, {"suit-points", &o.PointsCouleur}, {"hcp", &o.PH}, {"pcs", &o.PHL}, {"aces", &o.As},
      {"tricks", &o.Levees}};
  for (const auto& [genre, valeurs] : listes)
    for (const auto& valeur : *valeurs)
      if (auto erreur = AppliqueReglage(o.Modele, genre, valeur))
        return echec("--" + std::string(genre) + ": " + *erreur);
  if (!o.Forme.empty())
    if (auto erreur = AppliqueReglage(o.Modele, "shape", o.Forme)) return echec("--shape: " + *erreur);

  RestreintLongueursSud(o.Modele);
  o.Modele.CalculeDrapeaux();
  if (!Coherent(o.Modele)) {
    std::cerr << RemplitLangue(o.LangueEtude).MessageIncoherence << "\n";
    statut = StatutEntree;
    return false;
  }

  o.Reglages.Declarant = declarant;
  o.Reglages.NbDonnes = o.NbDonnes;
  o.Reglages.NbThreads = o.NbThreads > 0 ? o.NbThreads : NbThreadsParDefaut();
  o.Reglages.Graine = o.Graine ? *o.Graine : GraineHorloge();
  o.Reglages.MaxEssais = o.MaxEssais;
  return true;
}

namespace {
std::atomic<bool> Interruption{false};
extern "C" void SurInterruption(int) { Interruption.store(true); }
}  // namespace

const std::atomic<bool>& DrapeauInterruption() { return Interruption; }

void InstalleInterruption() {
  static_assert(std::atomic<bool>::is_always_lock_free);
  std::signal(SIGINT, SurInterruption);
  std::signal(SIGTERM, SurInterruption);
}

ControlePhase ControleTerminal(const char* libelle, std::optional<Langue> tirage) {
  ControlePhase controle;
  controle.Annule = &Interruption;
  if (!isatty(STDERR_FILENO)) return controle;
  // One line rewritten in place: the bar, or once dealing reports them, the
  // deals drawn and accepted and the rate instead of the bar (cut to the
  // terminal's width, so that it never wraps).
  struct Ligne {
    int Pourcent = -1;
    int64_t Faites = 0, Total = 0;
    std::string Tirage;
    void Ecrit(const char* libelle) const {
      std::string texte = libelle;
      if (Tirage.empty()) {
        const int largeur = 40;
        const int pleins = Pourcent * largeur / 100;
        texte += " [" + std::string(pleins, '#') + std::string(largeur - pleins, ' ') + "]";
      }
      texte += " " + std::to_string(Pourcent) + "% " + std::to_string(Faites) + "/" + std::to_string(Total);
      if (!Tirage.empty()) texte += "  " + Tirage;
      winsize taille{};
      const size_t colonnes = ioctl(STDERR_FILENO, TIOCGWINSZ, &taille) == 0 && taille.ws_col > 1 ? taille.ws_col : 80;
      size_t signes = 0, coupe = 0;
      for (; coupe < texte.size(); ++coupe)
        if ((static_cast<unsigned char>(texte[coupe]) & 0xC0) != 0x80 && ++signes == colonnes) break;
      texte.resize(coupe);
      std::cerr << "\r" << texte << "\033[K" << std::flush;
    }
  };
  auto ligne = std::make_shared<Ligne>();
  controle.Progression = [libelle, ligne, finLigne = !tirage](int64_t faites, int64_t total) {
    const int pourcent = total > 0 ? static_cast<int>(faites * 100 / total) : 100;
    if (pourcent == ligne->Pourcent) return;
    ligne->Pourcent = pourcent, ligne->Faites = faites, ligne->Total = total;
    ligne->Ecrit(libelle);
    if (faites >= total && finLigne) std::cerr << "\n";
  };
  if (!tirage) return controle;
  // Dealing ends with this report, which ends the line.
  controle.ProgressionTirage = [libelle, ligne, langue = *tirage](const AvancementComposition& a) {
    ligne->Pourcent = a.Total > 0 ? static_cast<int>(a.Faites * 100 / a.Total) : 100;
    ligne->Faites = a.Faites, ligne->Total = a.Total;
    ligne->Tirage = TexteAvancement(a, langue);
    ligne->Ecrit(libelle);
    if (a.Faites >= a.Total) std::cerr << "\n";
  };
  return controle;
}

namespace {

void SignaleArretComposition(const BilanComposition& bilan, uint64_t essais, int nbDonnes, Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  std::string tirees = Groupe3(static_cast<int64_t>(essais));
  if (!tirees.empty() && tirees[0] == ' ') tirees.erase(0, 1);
  if (isatty(STDERR_FILENO)) std::cerr << "\n";
  if (bilan.Fin == FinPhase::Annulee) {
    std::cerr << t.EtudeAnnulee << "\n";
  } else if (bilan.DonnesFaites == 0) {
    std::cerr << Remplit(t.AucuneDonne, {tirees}) << "\n";
  } else {
    std::cerr << Remplit(t.ArretPartiel, {tirees, std::to_string(bilan.DonnesFaites), std::to_string(nbDonnes)})
              << "\n";
  }
}

}  // namespace

bool ComposeEchantillon(const OptionsEtude& o, StockDonnes& stock, BilanComposition& bilan, int& statut) {
  InstalleInterruption();
  bilan = PhaseComposition(o.Modele, o.Reglages, stock, ControleTerminal("Dealing", o.LangueEtude));
  if (bilan.Fin == FinPhase::Terminee) return true;
  SignaleArretComposition(bilan, stock.NbEssais, o.Reglages.NbDonnes, o.LangueEtude);
  statut = StatutArret;
  return false;
}

}  // namespace tirvalde::cli
