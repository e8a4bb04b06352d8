#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the helper centre has to read. Its word file says how many there are of each.
enum class ArticleKind { Guide, Faq };

struct HelperArticle {
  int number = 0;
  std::string title;
};

/// A question, its answer, the next question and so on.
using ArticleTexts = std::vector<std::string>;

/// Empty when "helperWord.plist" has no such word.
std::string helperWord(std::string_view key);

/// Those that the player has the level for.
std::vector<HelperArticle> listArticles(ArticleKind kind);
ArticleTexts readArticle(ArticleKind kind, int number);
