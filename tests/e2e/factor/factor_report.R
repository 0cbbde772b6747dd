# FACTOR's report laid out from an analysis worked out in R: sequential sums
# of squares of lm() with the terms in the model's order (equal to the strata
# of aov() with Error() for balanced data; checked where a case says so),
# means from tapply(), F against the nearest error term below each effect,
# pf() for probabilities, s = sqrt(MSe / l). Numbers are rounded half away
# from zero before sprintf, as the program's formatter does.
source("tests/e2e/stat/read_tab.R")

rnd <- function(x, d) sign(x) * floor(abs(x) * 10^d + 0.5 + 1e-9) / 10^d
f3 <- function(w, x) sprintf(paste0("%", w, ".3f"), rnd(x, 3))
f4 <- function(w, x) sprintf(paste0("%", w, ".4f"), rnd(x, 4))
rule <- function(n) paste0(strrep("-", n), "\n")

# factors: list of list(var, lo, hi, name); terms: list of list(k, name),
# k negative for error terms, the last one all factors. estimates: named by
# the row (case) whose empty response is filled, in cell order.
factor_report <- function(tab, design, lines, factors, terms, responses, estimates = list(),
                          first = 1, last = tab$n, name = "DATA", check = NULL, covariate = NULL,
                          shown_last = last) {
  cov <- !is.null(covariate)
  nf <- length(factors)
  strips <- design %in% c(31, 32)
  o <- sprintf("     Data file:  \016%s\024\n", name)
  o <- paste0(o, sprintf("     Title:      %s\n", tab$title),
              sprintf("\n     Function: FACTOR %s\n\n     Experiment Model Number %d:\n",
                      if (cov) "(with covariance analysis)" else "", design))
  o <- paste0(o, if (design == 35) "          (Custom Design)\n" else sprintf("          %s\n          %s\n", lines[1], lines[2]))
  o <- paste0(o, sprintf("     Data case no. %d to %d.\n", first, shown_last), "\n     Factorial ANOVA for the factors:\n")
  for (f in factors)
    o <- paste0(o, sprintf("          %s (Var %d: %s) with values from %d to %d\n", f$name, f$var,
                           tab$vars[[f$var]]$desc, f$lo, f$hi))
  if (cov) o <- paste0(o, sprintf("          Covariate (Var %d: %s)\n", covariate, tab$vars[[covariate]]$desc))
  rows <- first:last
  fac <- lapply(factors, function(f) factor(tab$cols[[f$var]][rows], levels = f$lo:f$hi))
  names(fac) <- paste0("F", seq_len(nf))
  N <- prod(sapply(factors, function(f) f$hi - f$lo + 1))
  stopifnot(length(rows) == N)
  for (ri in seq_along(responses)) {
    v <- responses[ri]
    y <- tab$cols[[v]][rows]
    m <- 0
    if (!is.null(estimates[[as.character(v)]])) {
      e <- estimates[[as.character(v)]]
      for (r in names(e)) { y[as.integer(r) - first + 1] <- e[[r]]; m <- m + 1 }
    }
    stopifnot(!any(is.na(y)))
    d <- data.frame(fac, y = y)
    if (cov) d$x <- tab$cols[[covariate]][rows]
    bits <- function(k) which(bitwAnd(abs(k), 2^(0:(nf - 1))) > 0)
    rterm <- function(k) paste(names(fac)[bits(k)], collapse = ":")
    ks <- sapply(terms, function(t) t$k)
    S <- length(ks)
    form <- function(lhs) terms(as.formula(paste(lhs, "~", paste(sapply(ks[-S], rterm), collapse = " + "))),
                                keep.order = TRUE)
    seqss <- function(lhs) { a <- anova(lm(form(lhs), data = d)); list(ss = a$`Sum Sq`, df = a$Df) }
    a <- seqss("y")
    ss <- a$ss; df <- a$df
    stopifnot(length(ss) == S)
    df[S] <- df[S] - m
    l <- sapply(ks, function(k) N / prod(sapply(factors[bits(k)], function(f) f$hi - f$lo + 1)))
    if (!is.null(check)) check(d, ss, df)
    Tt <- sum(y)
    if (cov) {
      # Sums of products by polarisation of the sequential sums of squares.
      sxx <- seqss("x")$ss; syy <- ss
      sxy <- (seqss("I(x + y)")$ss - sxx - syy) / 2
      dfp <- df
      b <- sxy[S] / sxx[S]
      cov_ss <- sxy[S]^2 / sxx[S]
      df[S] <- df[S] - 1
      ss[S] <- syy[S] - cov_ss
      for (i in seq_len(S - 1)) ss[i] <- syy[i] + syy[S] - (sxy[i] + sxy[S])^2 / (sxx[i] + sxx[S]) - ss[S]
    }
    ms <- ifelse(df > 0, ss / df, NA)
    if (ri > 1) o <- paste0(o, "\n\n\n", strrep("=", 77))
    o <- paste0(o, "\n\n\n", sprintf("\n\n     Variable %d: %s\n\n", v, tab$vars[[v]]$desc),
                sprintf("     Grand Mean = %s   Grand Sum = %s   Total Count = %d\n\n\n",
                        sprintf("%.3f", rnd(Tt / N, 3)), sprintf("%.3f", rnd(Tt, 3)), N - m))
    o <- paste0(o, "                   T A B L E   O F   M E A N S\n\n     ")
    if (cov) o <- paste0(o, strrep("    ", nf), "          Unadjusted    Total   Adjusted\n     ")
    o <- paste0(o, paste(sprintf("%3d ", sapply(factors, function(f) f$var)), collapse = ""),
                if (cov) sprintf("%6d%10d%10d%10d\n     ", covariate, v, v, v)
                else sprintf("     %10d              Total\n     ", v), rule(nf * 6 + 37))
    for (i in seq_len(S)) {
      k <- ks[i]
      if (k < 0) next
      bb <- bits(k)
      key <- interaction(fac[bb], lex.order = TRUE, drop = FALSE)
      tot <- tapply(y, key, sum)
      lev <- expand.grid(rev(lapply(factors[bb], function(f) f$lo:f$hi)))[, rev(seq_along(bb)), drop = FALSE]
      if (cov) xm <- tapply(d$x, key, mean)
      for (j in seq_along(tot)) {
        cells <- sapply(seq_len(nf), function(fi) if (fi %in% bb) sprintf("%3d ", lev[j, match(fi, bb)]) else "  * ")
        o <- paste0(o, "     ", paste(cells, collapse = ""))
        o <- paste0(o, if (cov) paste0(f3(9, xm[j]), " ", f3(9, tot[j] / l[i]), " ", f3(9, tot[j]), " ",
                                       f3(9, tot[j] / l[i] - (xm[j] - mean(d$x)) * b), "\n")
                       else paste0(f3(19, tot[j] / l[i]), " ", f3(17, tot[j]), "\n"))
      }
      o <- paste0(o, "     ", rule(nf * 6 + 37))
    }
    chart <- ""
    if (design == 35) {
      chart <- "\n     Factor Chart for the ANOVA:\n"
      for (f in factors) chart <- paste0(chart, sprintf("          %s:   %s\n", f$name, tab$vars[[f$var]]$desc))
      chart <- paste0(chart, "\n\n")
    }
    if (cov) {
      cc <- covariate
      o <- paste0(o, sprintf("\n\n     The numbers in the \"Unadjusted %d\" column are the means based on the\n", v),
                  sprintf("     actual data in the file.  The \"Adjusted %d\" column contains the means\n", v),
                  "     adjusted with the following formula:  Adj Yj = Unadj Yj - b(Xj-X)\n",
                  sprintf("     where Adj Yj is the adjusted variable %d mean, Unadj Yj is the unadjusted\n", v),
                  sprintf("     variable %d mean, Xj is the variable %d mean for that treatment combination,\n", v, cc),
                  sprintf("     X is the variable %d grand mean, and b is Exy/Exx (the slope of the data).\n\n", cc),
                  sprintf("     b = Exy/Exx = %s\n\n\n\n", sprintf("%.5f", rnd(b, 5))), chart,
                  "             U N A D J U S T E D   S U M S   O F   P R O D U C T S\n\n",
                  "      K                 Degrees of                                    \n",
                  sprintf("    Value    Source       Freedom     V%dxV%d         V%dxV%d          V%dxV%d\n    ",
                          cc, cc, cc, v, v, v), rule(70))
      for (i in seq_len(S))
        o <- paste0(o, if (strips) sprintf("%7d %-19.19s %3d", ks[i], terms[[i]]$name, dfp[i])
                       else sprintf("%7d     %-13.13s  %3d", ks[i], terms[[i]]$name, dfp[i]),
                    " ", f3(13, sxx[i]), " ", f3(13, sxy[i]), " ", f3(13, syy[i]), "\n")
      o <- paste0(o, "    ", rule(70),
                  sprintf(if (strips) "        Total               %3d %s %s %s\n    "
                          else "            Total          %3d %s %s %s\n    ", sum(dfp),
                          f3(13, sum(sxx)), f3(13, sum(sxy)), f3(13, sum(syy))), rule(70))
    }
    o <- paste0(o, "\n\n\n\n")
    if (m > 0)
      o <- paste0(o, sprintf("        Because there w%s %d missing value%s, %d has been subtracted\n",
                             if (m == 1) "as" else "ere", m, if (m == 1) "" else "s", m),
                  "                    from the DF of the final error term.\n\n\n")
    o <- paste0(o, chart, sprintf("          A N A L Y S I S   O F  %s V A R I A N C E   T A B L E\n\n",
                                  if (cov) " C O" else ""),
                "  K                 Degrees of   Sum of         Mean          F\n",
                "Value    Source       Freedom    Squares       Square       Value     Prob\n", rule(77))
    err <- S
    fv <- rep(NA, S); sv <- rep(NA, S); ev <- rep(NA, S); edf <- rep(NA, S)
    for (i in rev(seq_len(S - 1))) {
      if (ks[i] < 0) { err <- i; next }
      if (is.na(ms[err])) next
      fv[i] <- if (ms[err] == 0) 0 else ms[i] / ms[err]
      edf[i] <- df[err]
      if (cov) {
        ev[i] <- ms[err] * (1 + sxx[i] / (df[i] * sxx[err]))
        sv[i] <- sqrt(ev[i] / l[i])
      } else sv[i] <- sqrt(ms[err] / l[i])
    }
    for (i in seq_len(S)) {
      if (cov && i == S)
        o <- paste0(o, "        Covariate        1 ", f3(13, cov_ss), " ", f3(13, cov_ss), " ", f4(11, cov_ss / ms[S]), "\n")
      head <- if (strips) sprintf("%3d %-19.19s %3d", ks[i], substr(terms[[i]]$name, 1, 19), df[i])
              else sprintf("%3d     %-13.13s  %3d", ks[i], substr(terms[[i]]$name, 1, 13), df[i])
      o <- paste0(o, head, " ", f3(13, ss[i]))
      if (!is.na(ms[i])) o <- paste0(o, " ", f3(13, ms[i]))
      if (ks[i] > 0 && !is.na(fv[i]) && !is.na(ms[i])) {
        o <- paste0(o, " ", f4(11, fv[i]))
        if (fv[i] > 1) o <- paste0(o, " ", f4(8, pf(fv[i], df[i], edf[i], lower.tail = FALSE)))
      }
      o <- paste0(o, "\n")
    }
    o <- paste0(o, rule(77))
    if (!cov)
      o <- paste0(o, if (strips) sprintf("    Total               %3d %s\n", sum(df), f3(13, sum(ss)))
                     else sprintf("        Total          %3d %s\n", sum(df), f3(13, sum(ss))), rule(77))
    o <- paste0(o, if (!is.na(ms[S]) && Tt != 0) sprintf("\n\n     Coefficient of Variation: %s%%\n\n",
                                                          sprintf("%.2f", rnd(100 * sqrt(ms[S]) * N / Tt, 2)))
                else "\n\n     Coefficient of Variation:\n\n")
    if (cov) {
      o <- paste0(o, "     K Value    Effective Error Mean Square    S. E. of Mean    Number of Obs.\n",
                  "     -------    ---------------------------    -------------    --------------\n")
      for (i in seq_len(S)) if (ks[i] > 0)
        o <- paste0(o, sprintf("%9d", ks[i]), " ", f4(23, ev[i]), " ", f4(23, sv[i]), " ", sprintf("%14d", l[i]), "\n")
      o <- paste0(o, "\n     NOTE:  Use appropriate effective error mean square for mean\n",
                  "            separation in RANGE or CONTRAST when Error df >= 20 \n",
                  "            and only when treatments have no significant effect on x.\n",
                  "            If these conditions are not met, consult a statistician \n",
                  "            for appropriate mean separation.\n\n")
    } else {
      for (i in seq_len(S)) {
        if (ks[i] < 0) next
        o <- paste0(o, sprintf("     s_ for means group %d: %s       Number of Observations: %d\n      y\n\n", ks[i],
                               if (is.na(sv[i])) strrep(" ", 10) else f4(10, sv[i]), l[i]))
      }
    }
  }
  paste0(o, "\014")
}
