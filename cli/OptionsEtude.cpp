/*
 * Registers the command-line options on a subcommand, then turns the text they hold into the
 * settings a study runs on. The options write into an OptionsEtude during the parse; Prepare then
 * checks them and fills the model, the language and the dealing settings. PrepareEtude must come
 * after it, since it starts from the strain, declarer and language Prepare stored.
 * ComposeEchantillon deals the sample from those settings. A step that fails prints why on stderr,
 * sets `statut` and returns false, and the caller stops there.
 */
#include "cli/OptionsEtude.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli/Commandes.h"
#include "cli/Terminal.h"
#include "cli/Valeurs.h"
#include "constraints/LectureContraintes.h"
#include "dealing/Alea.h"
#include "model/Marque.h"
#include "model/Saisies.h"
#include "model/Textes.h"
#include "run/ControlePhase.h"

namespace tirvalde::cli {

// The options keep references to the fields of `o`, so `o` must live until the command line has
// been parsed. Declarer, strain and constraints are only stored as text here; Prepare gives them
// their meaning.
void AjouteOptions(CLI::App& c, OptionsEtude& o, Langue langue) {
  c.add_option("--deals", o.NbDonnes, "Sample size")->check(Nombre(1, MaxDonnes, langue));
  c.add_option("--declarer", o.Declarant, "Declarer: S, W, N or E (O accepted)");
  c.add_option("--strain", o.Couleur, "Strain: C, D, H, S or NT (T, K, P, N, SA accepted)");
  c.add_option("--seed", o.Graine, "Seed: the same seed gives the same sample on any number of threads")
      ->check(Nombre(0, UINT64_MAX, langue));
  c.add_option("--threads", o.NbThreads, "Worker threads (default: processors - 2, at least 1)")
      ->check(Nombre(1, MaxThreads, langue));
  c.add_option("--lang", o.LangueTexte, "Language of the texts: en or fr")->check(CLI::IsMember({"en", "fr"}));
  c.add_option("--max-attempts", o.MaxEssais, "Stop after this many random deals")
      ->check(Nombre(1, UINT64_MAX, langue));
  // Without a flag override, `--list=false` is refused instead of being read as a value.
  c.add_flag("--list", o.Liste, "Print every deal")->disable_flag_override();
  c.add_flag("--json", o.Json, "Print the results as JSON")->disable_flag_override();
  c.add_option("--pbn", o.FichierPbn, "Write the sample to a PBN file")->check(NonVide(langue));
  c.add_option("--length", o.Longueurs, "Cards in a suit, e.g. S.H=5-13 (repeatable)");
  c.add_option("--suit-points", o.PointsCouleur, "High-card points in a suit, e.g. N.S=4-10 (repeatable)");
  c.add_option("--hcp", o.PH, "High-card points, e.g. S=15-17 (repeatable)");
  c.add_option("--pcs", o.PHL, "Points with length, e.g. S=15-18 (repeatable)");
  c.add_option("--aces", o.As, "Aces, e.g. N=1-4 (repeatable)");
  c.add_option("--tricks", o.Levees, "Estimated playing tricks, e.g. S=7-9 (repeatable)");
  c.add_option("--shape", o.Forme, "South's shape entry 0..16 or its English label")->check(NonVide(langue));
  c.add_option("--constraints", o.FichierContraintes, "File of constraints, one per line (e.g. hcp S=15-17)")
      ->check(NonVide(langue));
}

void AjouteOptionsEtude(CLI::App& c, OptionsEtude& o, Langue langue) {
  c.add_flag("--table", o.Table, "Solve every deal for the 5 strains x 4 declarers (contracts table, par)")
      ->disable_flag_override();
  c.add_flag("--leads", o.Entames, "Solve every opening lead against the study's contract")->disable_flag_override();
  // NonVide refuses an empty value, so that PrepareEtude can take an empty string to mean that the
  // option was not given.
  c.add_option("--contract", o.Contrat, "The study's contract, level and strain, e.g. 4H (default: the game)")
      ->check(NonVide(langue));
  c.add_option("--dealer", o.Donneur, "Dealer for par and the PBN boards: N, E, S or W (default N)")
      ->check(NonVide(langue));
  c.add_option("--vul", o.Vul, "Vulnerability for par, scores and the PBN boards: None, NS, EW or All (default None)")
      ->check(NonVide(langue));
  c.add_option("--compare", o.Comparaison, "Compare two contracts, e.g. 3NT-S,4H-N")->check(NonVide(langue));
  c.add_option("--csv", o.FichierCsv, "Write one row per deal to a CSV file")->check(NonVide(langue));
}

bool PrepareEtude(OptionsEtude& o, bool couleurDonnee, int& statut) {
  const TableLangue& t = RemplitLangue(o.LangueEtude);
  auto echec = [&](const std::string& message) {
    std::cerr << NomProgramme << ": " << message << "\n";
    statut = StatutEntree;
    return false;
  };
  ReglagesEtude& e = o.Etude;
  // Starts from fresh settings, so an option left out keeps the default of ReglagesEtude.
  e = ReglagesEtude{};
  e.CouleurEtudiee = o.CouleurEtudiee;
  e.Declarant = o.Reglages.Declarant;
  e.Table = o.Table;
  e.Entames = o.Entames;
  if (!o.Contrat.empty()) {
    const auto contrat = LitContratEtude(o.Contrat, e.Declarant);
    // The declarer comes from --declarer alone: "4H" is read, while "4H-N", the form --compare
    // takes, is refused here.
    if (!contrat || o.Contrat.find('-') != std::string::npos)
      return echec(Remplit(t.ContratInconnu, {Cite(o.Contrat)}));
    // Only a strain actually typed can conflict. `--contract 4H` alone moves the study from the
    // default NT to hearts, whereas `--strain NT --contract 4H` is an error.
    if (couleurDonnee && contrat->Denomination != o.CouleurEtudiee)
      return echec(Remplit(t.ContratCouleur, {Cite(o.Contrat), Cite(o.Couleur)}));
    // Both copies change together: the reports read the strain from `o`, the study from `e`.
    e.CouleurEtudiee = o.CouleurEtudiee = contrat->Denomination;
    e.Niveau = contrat->Niveau;
  }
  if (!o.Donneur.empty()) {
    e.Donneur = JoueurDeTexte(o.Donneur);
    if (e.Donneur == 0) return echec(Remplit(t.DonneurInconnu, {Cite(o.Donneur)}));
  }
  if (!o.Vul.empty()) {
    const auto vul = LitVulnerabilite(o.Vul);
    if (!vul || o.Vul == "-") return echec(Remplit(t.VulInconnue, {Cite(o.Vul)}));
    e.Vul = *vul;
  }
  if (!o.Comparaison.empty()) {
    // Cut at the first comma: "3NT-S,4H-N" gives "3NT-S" and "4H-N". With no comma both contracts
    // stay empty and end in the same message as an unreadable one.
    const size_t virgule = o.Comparaison.find(',');
    std::optional<TcontratEtude> a, b;
    if (virgule != std::string::npos) {
      a = LitContratEtude(std::string_view(o.Comparaison).substr(0, virgule));
      b = LitContratEtude(std::string_view(o.Comparaison).substr(virgule + 1));
    }
    if (!a || !b) return echec(Remplit(t.ComparaisonInconnue, {Cite(o.Comparaison)}));
    e.Comparaison = {{*a, *b}};
  }
  // The second file written would take the first one's place.
  if (!o.FichierPbn.empty() && !o.FichierCsv.empty()) {
    // Each path made absolute, its links followed (a link to a file not made
    // yet included), then resolved.
    auto chemin = [](const std::string& nom) {
      namespace fs = std::filesystem;
      std::error_code erreur;
      fs::path p = fs::absolute(nom, erreur);
      // The bound of 40 ends a chain of links that loops.
      for (int saut = 0; saut < 40 && fs::is_symlink(p, erreur); ++saut) {
        const fs::path cible = fs::read_symlink(p, erreur);
        if (erreur) break;
        // A relative target starts from the folder of its link: /a/x pointing to y gives /a/y.
        p = cible.is_absolute() ? cible : p.parent_path() / cible;
      }
      // Neither file need exist yet: weakly_canonical resolves the part of the path that does and
      // keeps the rest. If it fails, the path reached so far is compared.
      const fs::path resolu = fs::weakly_canonical(p, erreur);
      return (erreur ? p : resolu).lexically_normal();
    };
    if (o.FichierPbn == o.FichierCsv || chemin(o.FichierPbn) == chemin(o.FichierCsv))
      return echec(Remplit(t.MemeFichier, {Cite(o.FichierCsv)}));
  }
  // EcritFichierPbn passes on the study's dealer and vulnerability only when this is set; with
  // --table their defaults count as given.
  o.DonneurDonne = !o.Donneur.empty() || !o.Vul.empty() || o.Table;
  return true;
}

bool Prepare(OptionsEtude& o, int& statut) {
  auto echec = [&](const std::string& message) {
    std::cerr << NomProgramme << ": " << message << "\n";
    // Ctrl-C while the constraints file is being read also comes back as an error, and must end
    // with the status of a stopped run, not of bad input.
    statut = Interrompu() ? StatutArret : StatutEntree;
    return false;
  };
  o.LangueEtude = o.LangueTexte == "fr" ? Langue::Francais : Langue::Anglais;
  const TableLangue& t = RemplitLangue(o.LangueEtude);

  const int declarant = JoueurDeTexte(o.Declarant);
  if (declarant == 0) return echec(Remplit(t.DeclarantInconnu, {Cite(o.Declarant)}));
  o.CouleurEtudiee = DenominationDeTexte(o.Couleur);
  if (o.CouleurEtudiee == 0) return echec(Remplit(t.CouleurInconnue, {Cite(o.Couleur)}));

  // The model starts neutral, then takes the file, then the options kind by kind in the order of
  // `listes`, not the order typed. The shape comes last.
  o.Modele = ModeleContraintes::Neutre();
  if (!o.FichierContraintes.empty())
    if (auto erreur = LitFichierContraintes(o.Modele, o.FichierContraintes, o.LangueEtude, &DrapeauInterruption()))
      return echec(*erreur);
  const std::pair<const char*, const std::vector<std::string>*> listes[] = {
      {"length", &o.Longueurs}, {"suit-points", &o.PointsCouleur}, {"hcp", &o.PH}, {"pcs", &o.PHL}, {"aces", &o.As},
      {"tricks", &o.Levees}};
  for (const auto& [genre, valeurs] : listes)
    for (const auto& valeur : *valeurs)
      if (auto erreur = AppliqueReglage(o.Modele, genre, valeur, o.LangueEtude))
        return echec("--" + std::string(genre) + ": " + *erreur);
  if (!o.Forme.empty())
    if (auto erreur = AppliqueReglage(o.Modele, "shape", o.Forme, o.LangueEtude)) return echec("--shape: " + *erreur);

  // A shape entry replaces South's lengths: say so when some were given.
  const ModeleContraintes avant = o.Modele;
  RestreintLongueursSud(o.Modele);
  const ModeleContraintes neutre = ModeleContraintes::Neutre();
  // The warning needs both: a length of South's that differs from the neutral one, and a shape
  // that changed it. It is printed once, however many suits are concerned, and the run goes on.
  for (int s = 1; s <= 4; ++s) {
    const bool donnee =
        avant.LongMin[Sud][s] != neutre.LongMin[Sud][s] || avant.LongMax[Sud][s] != neutre.LongMax[Sud][s];
    const bool changee =
        avant.LongMin[Sud][s] != o.Modele.LongMin[Sud][s] || avant.LongMax[Sud][s] != o.Modele.LongMax[Sud][s];
    if (donnee && changee) {
      std::cerr << NomProgramme << ": " << t.FormeRemplaceLongueurs << "\n";
      break;
    }
  }
  // Done after the last change to the bounds, so that Coherent judges the final model.
  o.Modele.CalculeDrapeaux();
  if (!Coherent(o.Modele)) {
    std::cerr << t.MessageIncoherence << "\n";
    statut = StatutEntree;
    return false;
  }

  o.Reglages.Declarant = declarant;
  o.Reglages.NbDonnes = o.NbDonnes;
  o.Reglages.NbThreads = o.NbThreads > 0 ? o.NbThreads : NbThreadsParDefaut();
  // The seed is optional so that `--seed 0` stays 0 and is not taken for a missing one. A seed
  // drawn from the clock is stored too, and the report can print it.
  o.Reglages.Graine = o.Graine ? *o.Graine : GraineHorloge();
  o.Reglages.MaxEssais = o.MaxEssais;
  return true;
}

void SignaleAnnulation(const std::string& bilan, Langue langue, int& statut) {
  // On a terminal, leaves the line the progress bar may occupy; redirected output gets no blank
  // line.
  if (isatty(STDERR_FILENO)) std::cerr << "\n";
  std::cerr << RemplitLangue(langue).EtudeAnnulee << " " << bilan << "\n";
  statut = StatutArret;
}

bool ComposeEchantillon(const OptionsEtude& o, StockDonnes& stock, BilanComposition& bilan, int& statut) {
  const TableLangue& t = RemplitLangue(o.LangueEtude);
  // `bilan` and `stock` are filled even when dealing stops early, and the message is built from
  // them.
  bilan = PhaseComposition(o.Modele, o.Reglages, stock, ControleTerminal(t.LibelleDistribution, o.LangueEtude));
  if (bilan.Fin == FinPhase::Terminee) return true;
  SignaleArretComposition(o, stock, bilan, statut);
  return false;
}

void SignaleArretComposition(const OptionsEtude& o, const StockDonnes& stock, const BilanComposition& bilan,
                             int& statut) {
  const TableLangue& t = RemplitLangue(o.LangueEtude);
  const std::string n = std::to_string(o.Reglages.NbDonnes);
  // A cancelled run reports deals done out of deals asked, such as 57 of 200. Any other early end
  // is reported as the cap on attempts, with the number of random deals tried.
  if (bilan.Fin == FinPhase::Annulee) {
    SignaleAnnulation(Remplit(t.DonnesDistribuees, {std::to_string(bilan.DonnesFaites), n}), o.LangueEtude, statut);
    return;
  }
  if (isatty(STDERR_FILENO)) std::cerr << "\n";
  std::cerr << TexteLimiteEssais(stock.NbEssais, bilan.DonnesFaites, o.Reglages.NbDonnes, o.LangueEtude) << "\n";
  statut = StatutArret;
}

}  // namespace tirvalde::cli
