/*
 * Finds guides and questions by probing the word file with numbered keys, counting from 0 until a
 * key has no text. The keys must therefore run without gaps, since a missing number hides those
 * after it.
 */
#include "screens/shop/helper/helper_articles.h"

#include <fmt/format.h>

#include "client/features/feature.h"
#include "core/words.h"

namespace {

constexpr int starsFaq = 13, starDustFaq = 14;

std::string stemOf(ArticleKind kind, int number) {
  return fmt::format("{}{}", kind == ArticleKind::Guide ? "guide" : "faq", number);
}

bool isWithheld(ArticleKind kind, int number) {
  return kind == ArticleKind::Faq && (number == starsFaq || number == starDustFaq) && !hasLevelFor(Feature::Star);
}

}  // namespace

std::string helperWord(std::string_view key) { return findWord("helperWord.plist", key).value_or(""); }

std::vector<HelperArticle> listArticles(ArticleKind kind) {
  std::vector<HelperArticle> articles;
  for (int number = 0;; ++number) {
    std::string title = helperWord(stemOf(kind, number) + "_title");
    if (title.empty()) return articles;
    // A withheld article is skipped but the count goes on, so an article's number can differ from
    // its place in the result.
    if (!isWithheld(kind, number)) articles.push_back({number, std::move(title)});
  }
}

ArticleTexts readArticle(ArticleKind kind, int number) {
  // Question 3 is read from "faq3_content_q0" and "faq3_content_a0" onwards, guide 3 from
  // "guide3_q0" and "guide3_a0".
  const std::string stem = stemOf(kind, number) + (kind == ArticleKind::Faq ? "_content" : "");
  ArticleTexts texts;
  for (int pair = 0;; ++pair) {
    std::string question = helperWord(fmt::format("{}_q{}", stem, pair));
    if (question.empty()) return texts;
    texts.push_back(std::move(question));
    texts.push_back(word("helperWord.plist", fmt::format("{}_a{}", stem, pair)));
  }
}
