# Writes the expected reports of the ANOVA-1 cases from R: the analysis of
# variance in two passes (checked against anova(lm())), Bartlett's statistic from bartlett.test() (its
# formula where a zero variance is floored), contrasts as
# SS = L^2 / sum(c^2/n) on the treatment means, pf() for F probabilities;
# Bartlett's significance is the program's series (pi = 3.14159, cut to four
# decimals), written out below. Laid out in the report's formats, on the
# single-precision values. Run from the repository root:
#   Rscript tests/e2e/anova1/expected_reports.R
source("tests/e2e/stat/stat_report.R")

# The chi-square upper tail of the series the report prescribes.
series_tail <- function(x, df) {
  D <- 1; k <- df; while (k >= 2) { D <- D * k; k <- k - 2 }
  A <- x^((df + 1) %/% 2) * exp(-x / 2) / D
  B <- if (df %% 2 == 0) 1 else if (x > 0) sqrt(abs(2 / x / 3.14159)) else 0
  S <- 1; term <- x / (df + 2); i <- 2
  while (term > 1e-6) { S <- S + term; term <- term * x / (df + 2 * i); i <- i + 1 }
  P <- 1 - B * A * S
  if (P < 0) 0 else trunc(P * 10000) / 10000
}

anova1_report <- function(tab, first, last, g, lo, hi, deps, contrasts = list(), name = "DATA") {
  dash66 <- strrep("-", 66)
  o <- sprintf("\n\n         Data file: \016%s\024\n", name)
  o <- paste0(o, sprintf("          Title: %s\n\n\n", tab$title), "     Function: ANOVA-1\n",
              sprintf("     Data case no. %d to %d\n", first, last),
              sprintf("\n     One way ANOVA grouped over variable %d (%s)\n     with values from %d to %d.\n\n",
                      g, tab$vars[[g]]$desc, lo, hi))
  x <- tab$cols[[g]][first:last]
  tr <- trunc(x)
  use <- !is.na(x) & tr >= lo & tr <= hi
  means <- list()
  for (i in seq_along(deps)) {
    v <- deps[i]
    y <- tab$cols[[v]][first:last]
    ok <- use & !is.na(y)
    yy <- y[ok]; tt <- factor(tr[ok])
    n <- tapply(yy, tt, length); s <- tapply(yy, tt, sum); m <- tapply(yy, tt, mean)
    # Two-pass sums: anova(lm()) agrees to its rounding, which leaves about
    # 1e-31 where every treatment is constant and the sum is exactly 0.
    N <- length(yy); grand <- mean(yy)
    ssb <- sum(n * (m - grand)^2)
    ssw <- sum(sapply(split(yy, tt, drop = TRUE), function(yj) sum((yj - mean(yj))^2)))
    if (ssw > 0) stopifnot(abs(ssw - anova(lm(yy ~ tt))$`Sum Sq`[2]) < 1e-9 * ssw)
    dfb <- length(n) - 1; dfw <- N - length(n)
    msb <- ssb / dfb; mse <- if (dfw > 0) ssw / dfw else 0
    if (mse > 0) f <- msb / mse else f <- if (msb > 0) 999.99 else NA
    ftxt <- if (is.na(f)) strrep(" ", 14) else sprintf("%14.3f", f)
    ptxt <- if (!is.na(f) && f >= 1 && dfw > 0) sprintf("%6.4f", pf(f, dfb, dfw, lower.tail = FALSE)) else ""
    if (i > 1) o <- paste0(o, "\n\n\n\n\n", strrep("=", 77), "\n\n\n")
    desc <- substr(tab$vars[[v]]$desc, 1, 40)
    o <- paste0(o, sprintf("     Variable %d (%s)\n", v, desc),
                "\n\n      A N A L Y S I S   O F   V A R I A N C E   T A B L E\n",
                "         Degrees of    Sum of           Mean\n",
                "          Freedom      Squares         Square          F-value    Prob.\n",
                strrep("-", 75), "\n",
                sprintf("Between  %6d     %10.3f", dfb, ssb), sprintf("    %12.3f  %s    %6s\n", msb, ftxt, ptxt),
                sprintf("Within   %6d     %10.3f", dfw, ssw), sprintf("    %12.3f\n", mse),
                "     ", dash66, "\n", sprintf("Total    %6d     %10.3f\n", N - 1, sum((yy - grand)^2)))
    o <- paste0(o, if (grand != 0) sprintf("\n          Coefficient of Variation = %4.2f%%\n\n", sqrt(mse) / grand * 100)
                   else "\n          Coefficient of Variation = ----  (the grand mean is 0)\n\n")
    o <- paste0(o, sprintf("       Var.     V A R I A B L E   No. %d\n", v),
                sprintf("      %3d      Number        Sum      Average          SD          SE\n", g),
                "     ", dash66, "\n")
    for (j in names(n)) {
      yj <- yy[tt == j]
      o <- paste0(o, sprintf("     %5d %9.2f %13.3f %10.3f", as.integer(j), n[[j]], s[[j]], m[[j]]),
                  if (n[[j]] >= 2) sprintf("  %11.2f", sd(yj)) else "        ----",
                  sprintf("  %10.2f\n", sqrt(mse / n[[j]])))
    }
    o <- paste0(o, "     ", dash66, "\n",
                sprintf("     Total %9.2f %13.3f %10.3f", N, sum(yy), grand),
                sprintf("%13.2f %11.2f\n", sd(yy), sd(yy) / sqrt(N)),
                sprintf("     Within %46.2f\n\n", sqrt(mse)))
    o <- paste0(o, "\n     Bartlett's test\n     ---------------\n")
    keep <- names(n)[n >= 2]
    if (length(keep) < 2) {
      o <- paste0(o, "     Not computed: fewer than two treatments have two or more observations.\n")
    } else if (mse == 0) {
      # Every treatment constant: the statistic is defined as 0 (the pooled and
      # the group variances are all equal), its significance the series at 0.
      o <- paste0(o, sprintf("     Chi-square = %.3f\n     Number of Degrees of Freedom = %d\n", 0, length(keep) - 1),
                  sprintf("     Approximate significance = %.3f\n", series_tail(0, length(keep) - 1)),
                  "\n     WARNING: One or more factor levels have a variance of zero.\n",
                  "     This will cause a large Chi-Square value.\n\n")
    } else {
      vj <- sapply(keep, function(j) var(yy[tt == j])); fj <- n[keep] - 1
      floor <- 1e-6 * mse; warn <- any(vj <= floor)
      if (warn) {
        vj <- pmax(vj, floor)
        chi <- (dfw * log(mse) - sum(fj * log(vj))) / (1 + (sum(1 / fj) - 1 / dfw) / (3 * (length(keep) - 1)))
      } else {
        sel <- tt %in% keep
        chi <- unname(bartlett.test(yy[sel], droplevels(tt[sel]))$statistic)
      }
      o <- paste0(o, sprintf("     Chi-square = %.3f\n     Number of Degrees of Freedom = %d\n", chi, length(keep) - 1),
                  sprintf("     Approximate significance = %.3f\n", series_tail(chi, length(keep) - 1)))
      if (warn) o <- paste0(o, "\n     WARNING: One or more factor levels have a variance of zero.\n",
                            "     This will cause a large Chi-Square value.\n\n")
    }
    t <- hi - lo + 1
    for (cc in contrasts[[as.character(v)]]) {
      nn <- rep(0, t); mm <- rep(0, t)
      nn[as.integer(names(n)) - lo + 1] <- n; mm[as.integer(names(m)) - lo + 1] <- m
      nz <- cc != 0
      L <- sum(cc[nz] * mm[nz]); W <- sum(cc^2); q <- sum(cc[nz]^2 / nn[nz])
      if (W > 0) {
        ss <- L^2 / q; eff <- L / W; err <- sqrt(mse * q) / W
        F <- if (mse > 0) ss / mse else if (ss > 0) 999.99 else 0
      } else { ss <- 0; eff <- 0; err <- 0; F <- 0 }
      cols <- if (t > 15) 3 else max(1, t %/% 5); rows <- t %/% cols; r <- t - cols * rows
      cell <- function(k) sprintf("%4d %10.2f      ", lo + k, cc[k + 1])
      o <- paste0(o, "\n\n     Orthogonal Contrast:\n     -------------------\n     ",
                  strrep("Treat.    Coeff.     ", cols), "\n     ")
      for (ii in seq_len(rows) - 1) {
        for (c0 in seq_len(cols) - 1) o <- paste0(o, cell(min(c0, r) + c0 * rows + ii))
        o <- paste0(o, "\n     ")
      }
      for (c0 in seq_len(r) - 1) o <- paste0(o, cell((c0 + 1) * (rows + 1) - 1))
      o <- paste0(o, sprintf("\n\n     Sum of Squares: %10.3f\n", ss), sprintf("     Effect:         %10.3f\n", eff),
                  sprintf("     Error:          %10.3f\n", err), sprintf("     F value:        %10.3f\n", F))
      if (W > 0 && F > 1 && dfw > 0)
        o <- paste0(o, sprintf("     Probability:    %10.3f\n", pf(F, 1, dfw, lower.tail = FALSE)))
    }
    mv <- rep(NA, t); mv[as.integer(names(m)) - lo + 1] <- m
    means[[i]] <- mv
  }
  list(text = paste0(o, "\014"), means = means)
}

case <- function(dir, file = "REPORT.TXT", ...) {
  tab <- read_tab(file.path("tests/e2e/anova1", dir, "data.tab"))
  dir.create(file.path("tests/e2e/anova1", dir, "expected"), showWarnings = FALSE)
  r <- anova1_report(tab, ...)
  write_report(r$text, file.path("tests/e2e/anova1", dir, "expected", file))
  invisible(list(tab = tab, means = r$means))
}

r <- case("contrasts", first = 1, last = 16, g = 1, lo = 1, hi = 5, deps = c(2, 3),
          contrasts = list("2" = list(c(1, 1, -1, -1, 0), c(3, -1, -1, -1, 0))))
# The stored means: five cases appended after case 16, one per treatment
# (group value, then each dependent's mean in single precision; missing for
# treatment 5), summarised by STAT over cases 17-21.
stored <- r$tab
stored$n <- 21
stored$cols[[1]] <- c(stored$cols[[1]], 1:5)
stored$cols[[2]] <- c(stored$cols[[2]], f32(r$means[[1]]))
stored$cols[[3]] <- c(stored$cols[[3]], f32(r$means[[2]]))
write_report(stat_report(stored, vars = 1:3, skew = FALSE, first = 17, last = 21),
             "tests/e2e/anova1/contrasts/expected/STORED.TXT")

case("errors", first = 1, last = 15, g = 1, lo = 0, hi = 2, deps = 3,
     contrasts = list("3" = list(c(1, 0, -1), c(1, -2, 1))))
case("zero_error", first = 1, last = 8, g = 1, lo = 1, hi = 4, deps = 2,
     contrasts = list("2" = list(c(1, -1, 0, 0))))
case("small_scale", first = 1, last = 12, g = 1, lo = 1, hi = 3, deps = 2)
case("wheat", first = 1, last = 12, g = 4, lo = 1, hi = 4, deps = 6,
     contrasts = list("6" = list(c(3, -1, -1, -1))))
