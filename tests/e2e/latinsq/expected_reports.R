# Writes the expected reports of the LATINSQ cases from R:
# anova(aov(y ~ factor(row) + factor(col) + factor(trt))) for the sums of
# squares, F and pf(); means and totals by tapply(); laid out in the report's
# formats, on the single-precision values. Run from the repository root:
#   Rscript tests/e2e/latinsq/expected_reports.R
source("tests/e2e/stat/read_tab.R")

report <- function(tab, first, t, dep, rv, cv, kv, name = "DATA") {
  rng <- first:(first + t * t - 1)
  y <- tab$cols[[dep]][rng]
  R <- factor(trunc(tab$cols[[rv]][rng]), 1:t); C <- factor(trunc(tab$cols[[cv]][rng]), 1:t)
  K <- factor(trunc(tab$cols[[kv]][rng]), 1:t)
  a <- anova(aov(y ~ R + C + K))
  ss <- a$`Sum Sq`; total <- sum((y - mean(y))^2)
  sse <- total - sum(ss[1:3]); if (sse <= 1e-12 * total) sse <- 0
  dfe <- (t - 2) * (t - 1); mse <- sse / dfe
  o <- paste0(sprintf("\n\n          Data file : \016%s\024\n", name), sprintf("          Title : %s\n\n\n", tab$title),
              "          Function : LATINSQ\n", sprintf("          Data case no. %d to %d\n", first, first + t * t - 1),
              sprintf("          Variable %d : %s\n", dep, tab$vars[[dep]]$desc),
              "\n\n\n\n       L A T I N   S Q U A R E   A N A L Y S I S   O F   V A R I A N C E\n",
              "      ", strrep("-", 67), "\n\n",
              "       -----Treatment------   --------Row---------   -------Column-------\n",
              "           Mean     Total         Mean     Total         Mean     Total  \n")
  tk <- tapply(y, K, sum); tr <- tapply(y, R, sum); tc <- tapply(y, C, sum)
  for (i in 1:t) o <- paste0(o, sprintf("%15.3f%10.2f%13.3f%10.2f%13.3f%10.2f\n", tk[i] / t, tk[i], tr[i] / t, tr[i], tc[i] / t, tc[i]))
  g <- mean(y)
  o <- paste0(o, sprintf("\n\n             Grand Total = %10.2f      Grand Mean = %11.3f\n", sum(y), g),
              sprintf("\n             Coefficient of variation = %7.2f%%\n", if (g != 0) sqrt(mse) / g * 100 else 0),
              sprintf("\n             S_ = %10.3f       S_ = %10.3f\n", sqrt(mse / t), sqrt(2 * mse / t)),
              "              x                     d\n",
              "\n\n             A N A L Y S I S    O F    V A R I A N C E    T A B L E\n\n",
              "                     Degrees of     Sum of    Mean      F\n",
              "             Source     Freedom    Squares   Square   Value    Prob\n")
  dash <- paste0(strrep(" ", 12), strrep("-", 56), "\n")
  o <- paste0(o, dash)
  names <- c("Rows", "Columns", "Treatments")
  for (i in 1:3) {
    ms <- ss[i] / (t - 1)
    o <- paste0(o, if (mse > 0) sprintf("             %-11s%7d%11.2f%9.3f%8.2f%8.3f\n", names[i], t - 1, ss[i], ms, ms / mse,
                                         pf(ms / mse, t - 1, dfe, lower.tail = FALSE))
                   else sprintf("             %-11s%7d%11.2f%9.3f\n", names[i], t - 1, ss[i], ms))
  }
  o <- paste0(o, sprintf("             %-11s%7d%11.2f%9.3f\n", "Error", dfe, sse, mse), dash,
              sprintf("             %-11s%7d%11.2f\n\n", "Total", t * t - 1, total), "\014")
  o
}

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/latinsq", dir, "data.tab"))
  dir.create(file.path("tests/e2e/latinsq", dir, "expected"), showWarnings = FALSE)
  write_report(report(tab, ...), file.path("tests/e2e/latinsq", dir, "expected", "REPORT.TXT"))
}

case("gomez", first = 1, t = 4, dep = 4, rv = 1, cv = 2, kv = 3)
case("five", first = 3, t = 5, dep = 4, rv = 1, cv = 2, kv = 3)
case("additive", first = 1, t = 4, dep = 4, rv = 1, cv = 2, kv = 3)
case("errors", first = 1, t = 4, dep = 8, rv = 1, cv = 2, kv = 3)
