# Writes the expected reports of the ANOVA-2 cases from R: the analysis of
# variance from anova(lm(y ~ f1 + f2)) on the completed table; empty cells by
# the program's iteration (start at the observed mean, every estimate moved
# to r_i + c_j - ybar of the completed table until the error SS changes by
# less than 1e-8 of itself or reaches 0), checked against predict() of R's
# fit to the observed cells (the least-squares values, Yates' formula for one
# cell) and its deviance(); Tukey's non-additivity from
# anova(m, update(m, . ~ . + I(fitted(m)^2))); F probabilities from pf(), the
# LSD from qt(); contrasts on the column totals. Laid out in the report's
# formats, on the single-precision values. Run from the repository root:
#   Rscript tests/e2e/anova2/expected_reports.R
source("tests/e2e/stat/stat_report.R")

rule <- paste0("  ", strrep("-", 72), "\n")

means_table <- function(resp, desc, g, gdesc, lo, means) {
  levels <- length(means); k <- min(max(levels %/% 10, 1), 3); rows <- ceiling(levels / k)
  o <- paste0(sprintf("\n\n     Means for variable %d (%s)\n", resp, desc),
              sprintf("         for each level of variable %d (%s):\n", g, gdesc), "\n",
              strrep(sprintf("      Var %-4d  Var %-4d", g, resp), k), "\n",
              strrep("      Value     Mean    ", k), "\n", strrep("      -----     -----   ", k), "\n")
  for (row in seq_len(rows) - 1) {
    cells <- 0
    for (s in seq_len(k) - 1) {
      idx <- s * rows + row
      if (idx >= levels) next
      o <- paste0(o, sprintf("      %3d %12.3f  ", lo + idx, means[idx + 1])); cells <- cells + 1
    }
    if (cells == k || row + 1 < rows) o <- paste0(o, "\n")
  }
  paste0(o, "\n\n")
}

contrast_text <- function(cc, lo, A, colmeans, mse, dfe) {
  t <- length(cc)
  L <- sum(cc * colmeans * A); W <- sum(cc^2)
  cols <- if (t > 15) 3 else max(1, t %/% 5); rows <- t %/% cols; r <- t - cols * rows
  cell <- function(k) sprintf("%4d %10.2f      ", lo + k, cc[k + 1])
  o <- paste0("\n\n     Orthogonal Contrast:\n     -------------------\n     ", strrep("Treat.    Coeff.     ", cols), "\n     ")
  for (ii in seq_len(rows) - 1) {
    for (c0 in seq_len(cols) - 1) o <- paste0(o, cell(min(c0, r) + c0 * rows + ii))
    o <- paste0(o, "\n     ")
  }
  for (c0 in seq_len(r) - 1) o <- paste0(o, cell((c0 + 1) * (rows + 1) - 1))
  if (W == 0) { ss <- 0; eff <- 0; err <- 0 } else { ss <- L^2 / (A * W); eff <- L / (A * W); err <- sqrt(mse / (A * W)) }
  o <- paste0(o, sprintf("\n\n     Sum of Squares: %10.3f\n", ss), sprintf("     Effect:         %10.3f\n", eff),
              sprintf("     Error:          %10.3f\n", err))
  if (W == 0) return(paste0(o, sprintf("     F value:        %10.3f\n", 0)))
  if (mse > 0) {
    F <- ss / mse
    o <- paste0(o, sprintf("     F value:        %10.3f\n", F))
    if (F > 1) o <- paste0(o, sprintf("     Prob:           %10.3f\n", pf(F, 1, dfe, lower.tail = FALSE)))
  } else if (ss == 0) o <- paste0(o, sprintf("     F value:        %10.3f\n", 0))
  o
}

# One response: the text and what is stored (column means, CV, LSD).
analyse <- function(tab, rng, g1, lo1, hi1, g2, lo2, hi2, v, means1, means2, contrasts) {
  a <- hi1 - lo1 + 1; b <- hi2 - lo2 + 1
  i <- trunc(tab$cols[[g1]][rng]) - lo1 + 1; j <- trunc(tab$cols[[g2]][rng]) - lo2 + 1
  y <- tab$cols[[v]][rng]; ok <- !is.na(y)
  cell <- matrix(NA_real_, a, b)
  for (k in which(ok)) cell[i[k], j[k]] <- if (is.na(cell[i[k], j[k]])) 0 else cell[i[k], j[k]]
  sums <- tapply(y[ok], list(factor(i[ok], 1:a), factor(j[ok], 1:b)), mean)
  cell[!is.na(sums)] <- f32(sums[!is.na(sums)])
  rw <- which(rowSums(!is.na(cell)) > 0); cw <- which(colSums(!is.na(cell)) > 0)
  A <- length(rw); B <- length(cw)
  sub <- cell[rw, cw, drop = FALSE]
  R <- factor(rep(rw, times = B)); C <- factor(rep(cw, each = A)); yv <- as.vector(sub)
  obs <- !is.na(yv); m <- sum(!obs)
  est <- ""
  if (m > 0) {
    fit <- lm(yv ~ R + C, subset = obs)
    ls <- predict(fit, data.frame(R = R[!obs], C = C[!obs]))
    yv[!obs] <- mean(yv[obs])
    prev <- 9^15
    repeat {
      g <- mean(yv); rb <- tapply(yv, R, mean); cb <- tapply(yv, C, mean)
      e <- sum((yv - rb[R] - cb[C] + g)^2)
      if (e <= 1e-12 * sum((yv - g)^2)) e <- 0
      if (prev == 0 || abs(e - prev) <= 1e-8 * prev) break
      prev <- e
      yv[!obs] <- (rb[R] + cb[C] - g)[!obs]
    }
    stopifnot(all(abs(yv[!obs] - ls) < 1e-3 * (1 + abs(ls))))
    Y <- matrix(yv, A, B)
    lines <- ""
    for (ii in 1:a) {
      if (ii %in% rw) for (jj in 1:b) if (jj %in% cw && is.na(cell[ii, jj]))
        lines <- paste0(lines, sprintf("     For var %-2d=%3d and var %-2d=%3d, Estimated value=%15.3f\n",
                                       g1, lo1 + ii - 1, g2, lo2 + jj - 1, Y[which(rw == ii), which(cw == jj)]))
      lines <- paste0(lines, "\n")
    }
    est <- paste0("\n     The following missing values are estimated:\n\n", lines, "\n\n")
  }
  full <- if (A > 1 && B > 1) anova(lm(yv ~ R + C)) else NULL
  grand <- mean(yv)
  ss1 <- B * sum((tapply(yv, R, mean) - grand)^2); ss2 <- A * sum((tapply(yv, C, mean) - grand)^2)
  sst <- sum((yv - grand)^2); sse <- max(sst - ss1 - ss2, 0)
  if (sse < 1e-12 * sst) sse <- 0
  if (!is.null(full)) { stopifnot(abs(full$`Sum Sq`[1] - ss1) < 1e-9 * (1 + ss1), abs(full$`Sum Sq`[2] - ss2) < 1e-9 * (1 + ss2)) }
  if (m > 0) stopifnot(abs(deviance(lm(yv ~ R + C, subset = obs)) - sse) < 1e-6 * (1 + sst))
  dft <- A * B - m - 1; df1 <- A - 1; df2 <- B - 1; dfe <- dft - df1 - df2
  msq <- function(ss, df) if (df > 0) ss / df else 0
  ms1 <- msq(ss1, df1); ms2 <- msq(ss2, df2); mse <- msq(sse, dfe)
  row_line <- function(desc, df, ss, ms) {
    if (mse > 0) { F <- ms / mse; sprintf("  %-17.17s %3d %14.2f %14.3f %9.2f %9.4f\n", desc, df, ss, ms, F, pf(F, df, dfe, lower.tail = FALSE)) }
    else sprintf("  %-17.17s %3d %14.2f %14.3f\n", desc, df, ss, ms)
  }
  desc <- tab$vars[[v]]$desc
  o <- paste0(est, sprintf("\n\n     Variable %d: %s\n", v, desc),
              "\n         A N A L Y S I S    O F    V A R I A N C E    T A B L E\n\n",
              "                 Degrees of   Sum of\n",
              "  Source           Freedom    Squares     Mean Square    F-value   Prob\n", rule,
              row_line(tab$vars[[g1]]$desc, df1, ss1, ms1), row_line(tab$vars[[g2]]$desc, df2, ss2, ms2),
              sprintf("  Error %15d %14.2f %14.3f\n", dfe, sse, mse))
  rmean <- tapply(yv, R, mean); cmean <- tapply(yv, C, mean)
  d1 <- sum((rmean - grand)^2); d2 <- sum((cmean - grand)^2)
  if (m == 0 && dfe >= 2 && d1 > 0 && d2 > 0) {
    m0 <- lm(yv ~ R + C)
    # Never above the error SS (Cauchy-Schwarz); R's rounding can pass it where both are 0.
    ssn <- min(anova(m0, update(m0, . ~ . + I(fitted(m0)^2)))$`Sum of Sq`[2], sse)
    ssr <- sse - ssn; dfr <- dfe - 1; msr <- ssr / dfr
    o <- paste0(o, if (msr > 0) {
      Fn <- ssn / msr
      if (Fn > 1) sprintf("    Non-additivity    1 %14.2f %14.3f %9.2f %9.4f\n", ssn, ssn, Fn, pf(Fn, 1, dfr, lower.tail = FALSE))
      else sprintf("    Non-additivity    1 %14.2f %14.3f %9.2f\n", ssn, ssn, Fn)
    } else sprintf("    Non-additivity    1 %14.2f %14.3f\n", ssn, ssn),
    sprintf("    Residual%11d %14.2f %14.3f\n", dfr, ssr, msr))
  }
  cv <- if (mse > 0 && grand != 0) 100 * sqrt(mse) / grand else 0
  lsd <- if (mse > 0 && dfe > 0) qt(0.975, dfe) * sqrt(2 * mse / A) else 0
  o <- paste0(o, rule, sprintf("  Total %15d %14.2f\n", dft, sst), rule, "\n",
              sprintf("     Grand Mean=%10.3f   Grand Sum=%10.3f  Total Count=%4d\n\n", grand, sum(yv), A * B),
              sprintf("     Coefficient of Variation=%8.2f%%\n\n\n", cv))
  rm_all <- rep(0, a); rm_all[rw] <- rmean; cm_all <- rep(0, b); cm_all[cw] <- cmean
  if (means1) o <- paste0(o, means_table(v, desc, g1, tab$vars[[g1]]$desc, lo1, rm_all))
  if (means2) o <- paste0(o, means_table(v, desc, g2, tab$vars[[g2]]$desc, lo2, cm_all))
  o <- paste0(o, sprintf("     lsd at 0.05 alpha level = %10.3f\n", lsd))
  for (cc in contrasts) o <- paste0(o, contrast_text(cc, lo2, A, cm_all, mse, dfe))
  stored <- rep(NA, b); stored[cw] <- cmean
  list(text = o, stored = c(stored, NA, cv, lsd))
}

anova2_report <- function(tab, first, last, g1, lo1, hi1, g2, lo2, hi2, resps, means1 = FALSE, means2 = FALSE,
                          contrasts = list(), name = "DATA") {
  o <- paste0(sprintf("     Data file: \016%s\024\n", name), sprintf("     Title:     %s\n\n", tab$title),
              "     Function: ANOVA-2\n", sprintf("     Data case %d to %d\n", first, last),
              "\n        Two-way Analysis of Variance over\n",
              sprintf("        variable %d (%s) with values from %d to %d and over\n", g1, tab$vars[[g1]]$desc, lo1, hi1),
              sprintf("        variable %d (%s) with values from %d to %d.\n", g2, tab$vars[[g2]]$desc, lo2, hi2))
  stored <- list()
  for (k in seq_along(resps)) {
    v <- resps[k]
    if (k > 1) o <- paste0(o, "\n\n\n", strrep("=", 78), "\n\n\n")
    r <- analyse(tab, first:last, g1, lo1, hi1, g2, lo2, hi2, v, means1, means2, contrasts[[as.character(v)]])
    o <- paste0(o, r$text); stored[[k]] <- r$stored
  }
  list(text = paste0(o, "\014"), stored = stored)
}

case <- function(dir, file = "REPORT.TXT", ...) {
  tab <- read_tab(file.path("tests/e2e/anova2", dir, "data.tab"))
  dir.create(file.path("tests/e2e/anova2", dir, "expected"), showWarnings = FALSE)
  r <- anova2_report(tab, ...)
  write_report(r$text, file.path("tests/e2e/anova2", dir, "expected", file))
  invisible(list(tab = tab, stored = r$stored))
}

# The example trial: blocks x varieties, with the published table (README of
# examples/) as a further check.
case("wheat", first = 1, last = 12, g1 = 3, lo1 = 1, hi1 = 3, g2 = 4, lo2 = 1, hi2 = 4, resps = 6,
     means1 = TRUE, means2 = TRUE, contrasts = list("6" = list(c(3, -1, -1, -1))))

# Empty cells estimated; the means over treatments stored in 5 + 3 cases
# after case 20 and read back by STAT over cases 21-28.
r <- case("estimate", first = 1, last = 20, g1 = 1, lo1 = 1, hi1 = 4, g2 = 2, lo2 = 1, hi2 = 5, resps = c(3, 4),
          means1 = TRUE, means2 = TRUE, contrasts = list("3" = list(c(1, 1, -1, -1, 0))))
stored <- r$tab
stored$n <- 28
stored$cols[[1]] <- c(stored$cols[[1]], rep(NA, 8))
stored$cols[[2]] <- c(stored$cols[[2]], 1:5, NA, NA, NA)
stored$cols[[3]] <- c(stored$cols[[3]], f32(r$stored[[1]]))
stored$cols[[4]] <- c(stored$cols[[4]], f32(r$stored[[2]]))
write_report(stat_report(stored, vars = 2:4, skew = FALSE, first = 21, last = 28),
             "tests/e2e/anova2/estimate/expected/STORED.TXT")

case("duplicates", first = 1, last = 10, g1 = 1, lo1 = 1, hi1 = 3, g2 = 2, lo2 = 1, hi2 = 4, resps = 3,
     means2 = TRUE)
case("degenerate", first = 1, last = 9, g1 = 1, lo1 = 1, hi1 = 3, g2 = 2, lo2 = 1, hi2 = 3, resps = 3:8,
     contrasts = list("3" = list(c(1, -1, 0))))
