# Writes expected/REPORT.TXT of the T-TEST cases from R: var.test for the F
# test (its two-sided p, at most 1), t.test for paired, pooled and Welch t
# (Welch's p from the truncated df: 2*pt(-abs(t), floor(df))), and the
# confidence half-width from Hill's t quantile as the program computes it
# (studin of tests/unit/stats/algorithms.R; within about 1e-5 of qt).
#   Rscript tests/e2e/ttest/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")
for (e in parse("tests/unit/stats/algorithms.R"))
  if (is.call(e) && identical(e[[1]], as.name("<-")) && is.call(e[[3]]) &&
      identical(e[[3]][[1]], as.name("function"))) eval(e)

tab <- read_tab("tests/e2e/ttest/paired/data.tab")
fixed <- function(x, w, d) formatC(x, width = w, format = "f", digits = d)

report <- function(v1, r1, v2, r2, paired, alpha = 0.05, decimals = c(1, 1, 1)) {
  x1 <- tab$cols[[v1]][r1[1]:r1[2]]; x1 <- x1[!is.na(x1)]
  x2 <- tab$cols[[v2]][r2[1]:r2[2]]; x2 <- x2[!is.na(x2)]
  n1 <- length(x1); n2 <- length(x2)
  d1 <- decimals[v1] + 1; d2 <- decimals[v2] + 1
  ft <- if (var(x1) > var(x2)) var.test(x1, x2) else var.test(x2, x1)
  pf <- min(1, ft$p.value)
  fsig <- !(pf > alpha)
  if (paired) {
    tt <- t.test(x1, x2, paired = TRUE); dft <- n1 - 1
    vd <- var(x2 - x1) / n1; p <- tt$p.value
  } else if (!fsig) {
    tt <- t.test(x1, x2, var.equal = TRUE); dft <- n1 + n2 - 2
    s2 <- ((n1 - 1) * var(x1) + (n2 - 1) * var(x2)) / dft
    vd <- (n1 + n2) * s2 / (n1 * n2); p <- tt$p.value
  } else {
    tt <- t.test(x1, x2, var.equal = FALSE); dft <- max(1, floor(tt$parameter))
    vd <- var(x1) / n1 + var(x2) / n2; p <- 2 * pt(-abs(tt$statistic), dft)
  }
  t <- unname(tt$statistic)
  D <- abs(mean(x1) - mean(x2)); h <- studin(dft, alpha) * sqrt(vd)
  pooled <- !fsig && !paired
  name <- function(v, w) formatC(substr(tab$vars[[v]]$desc, 1, w), width = -w)
  s <- c(
    "     Data file:  \x0eDATA\x14\n", sprintf("     Title:      %s\n", tab$title),
    "\n     Function: T-TEST\n\n\n",
    "   SAMPLE ONE:                           SAMPLE TWO:\n   ----------                            ----------\n",
    sprintf("     Variable %-2d: %s  Variable %-2d: %s\n", v1, name(v1, 23), v2, name(v2, 21)),
    sprintf("     %-36.36s  %s\n", sprintf("Cases %d through %d", r1[1], r1[2]),
            sprintf("Cases %d through %d", r2[1], r2[2])),
    sprintf("     Mean:            %s           Mean:            %s\n", fixed(mean(x1), 10, d1), fixed(mean(x2), 10, d2)),
    sprintf("     Variance:        %s           Variance:        %s\n", fixed(var(x1), 10, d1), fixed(var(x2), 10, d2)),
    sprintf("     Standard Deviation:%s           Standard Deviation:%s\n\n\n", fixed(sd(x1), 8, d1), fixed(sd(x2), 8, d2)),
    "   F-TEST FOR THE HYPOTHESIS \"VARIANCE 1 = VARIANCE 2\"\n   ---------------------------------------------------\n",
    sprintf("     F Value: %31.4f\n", unname(ft$statistic)),
    sprintf("     Numerator degrees of freedom:%6d\n", as.integer(ft$parameter[1])),
    sprintf("     Denominator degrees of freedom:%4d\n", as.integer(ft$parameter[2])),
    sprintf("     Probability: %27.4f\n\n", pf),
    if (fsig) "     Result:  Significant F - Reject the Hypothesis\n\n\n"
    else "     Result:  Non-Significant F - Accept the Hypothesis\n\n\n",
    "   T-TEST FOR THE HYPOTHESIS \"MEAN 1 = MEAN 2\"\n   -------------------------------------------\n",
    if (pooled) sprintf("     Pooled s squared:%39.4f\n", s2),
    sprintf("     Variance of the difference between the means:%11.4f\n", vd),
    sprintf("     Standard Deviation of the difference:%19.4f\n", sqrt(vd)),
    sprintf("     %-9s%47.4f\n", if (fsig) "t' Value:" else "t Value: ", t),
    if (pooled) sprintf("     Degrees of freedom:%32d\n", as.integer(dft))
    else sprintf("     Effective degrees of freedom:%22d\n", as.integer(dft)),
    sprintf("     Probability of %3s%38.4f\n\n", if (fsig) "t':" else "t: ", p),
    if (p > alpha) "     Result:  Non-Significant t - Accept the Hypothesis\n"
    else "     Result:  Significant t - Reject the Hypothesis\n",
    sprintf("     Confidence limits for the difference of the means (for alpha=%4.2f):\n                %.3f plus or minus %.3f    (%.3f through %.3f)\n\n\n",
            alpha, D, h, D - h, D + h))
  paste(s, collapse = "")
}

case <- function(dir, ...) {
  out <- file.path("tests/e2e/ttest", dir, "expected")
  dir.create(out, showWarnings = FALSE, recursive = TRUE)
  write_report(report(...), file.path(out, "REPORT.TXT"))
}

case("paired", 1, c(1, 10), 2, c(1, 10), paired = TRUE)
case("pooled", 1, c(1, 10), 2, c(1, 10), paired = FALSE, alpha = 0.10)
case("welch", 1, c(1, 10), 3, c(1, 10), paired = FALSE, decimals = c(1, 1, 1))
case("same_variable", 2, c(1, 4), 2, c(5, 10), paired = FALSE, alpha = 0.01)
