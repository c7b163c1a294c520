// PBN files read board by board and written back with their analysis.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "results/FichierPbn.h"

namespace tirvalde {
namespace {

// Two boards: the second inherits the first's dealer with "#", carries an old
// analysis to be replaced, and a comment spanning lines that holds a line
// looking like a tag.
const char* const Fichier =
    "% PBN 2.1\r\n"
    "% EXPORT\r\n"
    "\r\n"
    "[Event \"Club\"]\r\n"
    "[Board \"1\"]\r\n"
    "[Dealer \"E\"]\r\n"
    "[Vulnerable \"Both\"]\r\n"
    "[Deal \"N:AKQJ.T98.765.432 T987.654.432.AKQ 6543.AKQJ.T98.JT 2.732.AKQJ.98765\"]\r\n"
    "\r\n"
    "[Board \"2\"]\r\n"
    "[Dealer \"#\"]\r\n"
    "[Vulnerable \"NS\"]\r\n"
    "{ A note\r\n"
    "[Deal \"not a deal\"]\r\n"
    "}\r\n"
    "[Deal \"S:6543.AKQJ.T98.JT 2.732.AKQJ.98765 AKQJ.T98.765.432 T987.654.432.AKQ\"]\r\n"
    "[OptimumScore \"NS 0\"]\r\n"
    "[OptimumResultTable \"Declarer;Denomination\\\\2R;Result\\\\2R\"]\r\n"
    "N NT 1\r\n"
    "S NT 1\r\n"
    "[Annotator \"me\"]\r\n";

// Parsing and checking are two steps: LitFichierPbn cuts the text into boards and keeps tag values
// as strings, then LitPlanche turns one board into a deal, a dealer and a vulnerability, or into
// an error message.
TEST(FichierPbn, PlanchesLues) {
  std::istringstream in(Fichier);
  const TfichierPbn f = LitFichierPbn(in);
  ASSERT_EQ(f.Entete.size(), 2u);
  ASSERT_EQ(f.Planches.size(), 2u);
  EXPECT_EQ(f.Planches[0].Ligne, 4);
  EXPECT_EQ(f.Planches[0].Dealer, "E");
  EXPECT_EQ(f.Planches[0].Vulnerable, "Both");
  EXPECT_EQ(f.Planches[1].Ligne, 10);
  EXPECT_EQ(f.Planches[1].Dealer, "E");  // "#": the previous board's
  // Reading the tag inside the braces would give "not a deal", whose first two characters are
  // "no".
  EXPECT_EQ(f.Planches[1].Deal.substr(0, 2), "S:");
  const auto a = LitPlanche(f.Planches[0]), b = LitPlanche(f.Planches[1]);
  ASSERT_TRUE(std::holds_alternative<TdonnePlanche>(a));
  ASSERT_TRUE(std::holds_alternative<TdonnePlanche>(b));
  // The same deal written from two seats.
  EXPECT_EQ(std::get<TdonnePlanche>(a).Jeu, std::get<TdonnePlanche>(b).Jeu);
  EXPECT_EQ(std::get<TdonnePlanche>(a).Donneur, Est);
  EXPECT_EQ(std::get<TdonnePlanche>(a).Vul, Vulnerabilite::Tous);
  EXPECT_EQ(std::get<TdonnePlanche>(b).Vul, Vulnerabilite::NordSud);
}

// Paragraphs of comments are no boards and pass "#" on from the board before
// them; braces inside a tag's value open no comment.
TEST(FichierPbn, CommentairesEntrePlanches) {
  std::istringstream in(
      "[Event \"Pairs {heat A\"]\n[Dealer \"W\"]\n[Deal \"N:AKQJ.T98.765.432 T987.654.432.AKQ 6543.AKQJ.T98.JT "
      "2.732.AKQJ.98765\"]\n\n{ a note\n\n[Dealer \"S\"] }\n\n% escape\n\n[Dealer \"#\"]\n[Deal \"#\"]\n");
  const TfichierPbn f = LitFichierPbn(in);
  ASSERT_EQ(f.Planches.size(), 4u);
  EXPECT_TRUE(f.Planches[0].Tags);
  EXPECT_FALSE(f.Planches[1].Tags);
  EXPECT_EQ(f.Planches[1].Lignes.size(), 3u);  // the blank line inside the comment is kept
  EXPECT_FALSE(f.Planches[2].Tags);
  EXPECT_TRUE(f.Planches[3].Tags);
  EXPECT_EQ(f.Planches[3].Dealer, "W");
  EXPECT_EQ(f.Planches[3].Deal, f.Planches[0].Deal);
}

// One faulty board and a fragment that the refusal must contain, so that the user can find the bad
// text.
struct CasMauvaisePlanche {
  const char* planche;
  const char* cite;
};

class PlancheMauvaise : public ::testing::TestWithParam<CasMauvaisePlanche> {};

TEST_P(PlancheMauvaise, MessageNommantLeTexte) {
  std::istringstream in(GetParam().planche);
  const TfichierPbn f = LitFichierPbn(in);
  // A faulty board is still returned by LitFichierPbn; the refusal comes from LitPlanche, as a
  // string in place of the deal.
  ASSERT_EQ(f.Planches.size(), 1u);
  const auto lu = LitPlanche(f.Planches[0]);
  ASSERT_TRUE(std::holds_alternative<std::string>(lu));
  EXPECT_NE(std::get<std::string>(lu).find(GetParam().cite), std::string::npos) << std::get<std::string>(lu);
}

// Each case has one kind of fault: no Deal tag, a deal with 12 cards and three dashes, an unknown
// dealer, an unknown vulnerability. The last two carry a complete deal, so that only the other tag
// can be refused.
INSTANTIATE_TEST_SUITE_P(
    Cas, PlancheMauvaise,
    ::testing::Values(CasMauvaisePlanche{"[Board \"1\"]\n", "Deal"},
                      CasMauvaisePlanche{"[Deal \"N:AKQ.T98.765.432 - - -\"]\n", "N:AKQ"},
                      CasMauvaisePlanche{"[Dealer \"X\"]\n[Deal \"N:AKQJ.T98.765.432 T987.654.432.AKQ "
                                         "6543.AKQJ.T98.JT 2.732.AKQJ.98765\"]\n",
                                         "X"},
                      CasMauvaisePlanche{"[Vulnerable \"Some\"]\n[Deal \"N:AKQJ.T98.765.432 T987.654.432.AKQ "
                                         "6543.AKQJ.T98.JT 2.732.AKQJ.98765\"]\n",
                                         "Some"}));

// The tricks differ between neighbouring cells, by 1 from player to player and by 3 from
// denomination to denomination (modulo 14), so swapped indexes show up. Both indexes start at 1.
TtableDM TableRemplie() {
  TtableDM t;
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j) t.Levees[d][j] = static_cast<int8_t>((d * 3 + j) % 14);
  return t;
}

// The 20 digits: declarers N S E W, each with NT S H D C.
TEST(FichierPbn, DoubleDummyTricks) {
  // The expected text is built from the table itself, one hexadecimal-like digit per cell: 10
  // tricks give "a" and 13 give "d", so each result takes exactly one character.
  const TtableDM t = TableRemplie();
  std::string attendu;
  for (int j : {Nord, Sud, Est, Ouest})
    for (int d : {SansAtout, Pique, Coeur, Carreau, Trefle}) attendu += "0123456789abcd"[t(d, j)];
  EXPECT_EQ(TexteDoubleDummyTricks(t), attendu);
  EXPECT_EQ(TexteDoubleDummyTricks(t).size(), 20u);
}

// Written back: every other line kept, the old analysis replaced, and a file
// written then read and written again is the same.
TEST(FichierPbn, EcritureRelue) {
  std::istringstream in(Fichier);
  const TfichierPbn f = LitFichierPbn(in);
  // Tables and pars are matched to the boards by position, one entry for each of the two boards.
  const std::vector<TtableDM> tables = {TableRemplie(), TableRemplie()};
  TparDM par;
  // The score is seen from North-South, so a game made by East-West is negative and comes out as
  // "NS -420".
  par.Score = -420;
  par.Contrats = {{4, Pique, Est, false}, {4, Pique, Ouest, false}};
  const std::vector<std::optional<TparDM>> pars = {par, par};
  std::ostringstream flux;
  EcritFichierPbn(flux, f, tables, pars);
  const std::string ecrit = flux.str();
  // The dealer stays "#" in the written text although reading resolved it to "E": kept lines come
  // from the source text, not from the interpreted values.
  for (const char* garde : {"[Event \"Club\"]", "[Annotator \"me\"]", "{ A note\r\n[Deal \"not a deal\"]\r\n}",
                            "[Dealer \"#\"]", "% PBN 2.1\r\n% EXPORT\r\n"})
    EXPECT_NE(ecrit.find(garde), std::string::npos) << garde;
  EXPECT_EQ(ecrit.find("NS 0"), std::string::npos);
  // The line ending is part of the search, since "N NT 1" alone would also match a new row with 10
  // to 13 tricks.
  EXPECT_EQ(ecrit.find("N NT 1\r\n"), std::string::npos);
  EXPECT_NE(ecrit.find("[OptimumScore \"NS -420\"]\r\n[ParContract \"4S-E, 4S-W\"]"), std::string::npos);
  EXPECT_NE(ecrit.find("[DoubleDummyTricks \"" + TexteDoubleDummyTricks(tables[0]) + "\"]"), std::string::npos);
  // The heading is written anew, not copied: the source has two backslashes before 2R, the output
  // has one. The rows start with North at no trump, then North at spades.
  EXPECT_NE(ecrit.find("[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\nN NT " +
                       std::to_string(tables[0](SansAtout, Nord)) + "\r\nN S "),
            std::string::npos);

  std::istringstream relu(ecrit);
  const TfichierPbn g = LitFichierPbn(relu);
  ASSERT_EQ(g.Planches.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // The inherited dealer must resolve to the same seat again after the rewrite.
    EXPECT_EQ(g.Planches[i].Deal, f.Planches[i].Deal);
    EXPECT_EQ(g.Planches[i].Dealer, f.Planches[i].Dealer);
  }
  // Writing a second time must replace the analysis just written; if it were added instead, the
  // file would grow at each pass.
  std::ostringstream encore;
  EcritFichierPbn(encore, g, tables, pars);
  EXPECT_EQ(encore.str(), ecrit);
}

// A board whose analysis is unknown is written as it was read.
TEST(FichierPbn, SansAnalyseInchangee) {
  // A default table together with an empty par stands for an unknown analysis. The old score and
  // result table must then stay next to each other, with no new tag between them.
  std::istringstream in(Fichier);
  const TfichierPbn f = LitFichierPbn(in);
  std::ostringstream flux;
  EcritFichierPbn(flux, f, {TtableDM{}, TtableDM{}}, {std::nullopt, std::nullopt});
  EXPECT_NE(flux.str().find("[OptimumScore \"NS 0\"]\r\n[OptimumResultTable"), std::string::npos);
  EXPECT_NE(flux.str().find("N NT 1\r\nS NT 1\r\n"), std::string::npos);
}

// What a line may hold besides one tag: an escaped '%' line with a brace,
// several tags, a tag given again (the first counts), "?" for an unknown
// dealer or vulnerability, a comment after an analysis tag that goes on to
// the next line.  Written back, only the analysis tags go, in the format's
// alphabetical order; a file without a header is no export file.
TEST(FichierPbn, LignesPeuOrdinaires) {
  const std::string deal = "[Deal \"N:AKQJ.T98.765.432 T987.654.432.AKQ 6543.AKQJ.T98.JT 2.732.AKQJ.98765\"]\n";
  std::istringstream in(
      "[Board \"1\"]\n% escaped { brace\n[Dealer \"E\"] [Vulnerable \"All\"] [Vulnerable \"None\"]\n" + deal +
      "[OptimumScore \"NS 0\"] [Site \"Kept\"] {old par, made by\nanother program}\n\n" +
      "[Board \"2\"]\n[Dealer \"?\"]\n[Vulnerable \"?\"]\n" + deal);
  const TfichierPbn f = LitFichierPbn(in);
  ASSERT_EQ(f.Planches.size(), 2u);
  EXPECT_EQ(f.Planches[0].Dealer, "E");
  EXPECT_EQ(f.Planches[0].Vulnerable, "All");
  ASSERT_FALSE(f.Planches[1].Deal.empty());
  const auto inconnus = LitPlanche(f.Planches[1]);
  ASSERT_TRUE(std::holds_alternative<TdonnePlanche>(inconnus));
  EXPECT_FALSE(std::get<TdonnePlanche>(inconnus).Donneur);
  EXPECT_FALSE(std::get<TdonnePlanche>(inconnus).Vul);

  TparDM par;
  par.Score = 100;
  std::ostringstream flux;
  EcritFichierPbn(flux, f, {TableRemplie(), TableRemplie()}, {par, par});
  const std::string ecrit = flux.str();
  EXPECT_EQ(ecrit.rfind("% PBN 2.1\r\n\r\n", 0), 0u);
  EXPECT_EQ(ecrit.find("NS 0"), std::string::npos);
  EXPECT_NE(ecrit.find("% escaped { brace\r\n"), std::string::npos);
  EXPECT_NE(ecrit.find("[Site \"Kept\"] {old par, made by\r\nanother program}\r\n"), std::string::npos) << ecrit;
  const size_t a = ecrit.find("[DoubleDummyTricks"), b = ecrit.find("[OptimumResultTable"),
               c = ecrit.find("[OptimumScore"), d = ecrit.find("[ParContract");
  EXPECT_TRUE(a < b && b < c && c < d) << ecrit;
}

TEST(FichierPbn, Reconnu) {
  EXPECT_TRUE(ResemblePbn("% PBN 2.1\n"));
  EXPECT_TRUE(ResemblePbn("\n  [Event \"\"]"));
  EXPECT_TRUE(ResemblePbn("{ hand records }\n[Board \"1\"]"));
  EXPECT_TRUE(ResemblePbn("; made by hand\n"));
  EXPECT_FALSE(ResemblePbn("S:AKQJ.T98.765.432 T987.654.432.AKQ 6543.AKQJ.T98.JT 2.732.AKQJ.98765"));
  EXPECT_FALSE(ResemblePbn("# deals\n"));
  EXPECT_FALSE(ResemblePbn(""));
}

}  // namespace
}  // namespace tirvalde
