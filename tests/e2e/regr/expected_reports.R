# Writes expected/REPORT.TXT of each REGR case from R, on the
# single-precision values: each group's line and the Total line from lm(),
# Within from the x slope of lm(y ~ g + x), Between from
# lm(ybar ~ xbar, weights = n) over the group means, and the three tests from
# anova() of the nested models y ~ x, y ~ g + x and y ~ g * x. Where a model
# has no degrees of freedom left (a group of one or two cases, one group
# only), the report's zeros stand in.
#   Rscript tests/e2e/regr/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

# Groups as the reading pass forms them: a change of any group value (a
# missing one keeps the last value, all start at 0) opens a group; a group
# without pairs is started again at the next change, and a trailing one is
# left out. from: the opening case (0 for a first group of zeros), to: the
# last case when the group has more than one.
form_groups <- function(tab, gvars, xv, yv, first, last) {
  lastv <- rep(0, length(gvars)); gs <- list(); cur <- list(from = 0, to = 0, rows = integer(0))
  for (c in first:last) {
    change <- FALSE
    for (j in seq_along(gvars)) {
      v <- tab$cols[[gvars[j]]][c]
      if (!is.na(v) && v != lastv[j]) { change <- TRUE; lastv[j] <- v }
    }
    if (change) {
      if (length(cur$rows) > 0) gs[[length(gs) + 1]] <- cur
      cur <- list(from = c, to = 0, rows = integer(0))
    } else cur$to <- c
    if (!is.na(tab$cols[[xv]][c]) && !is.na(tab$cols[[yv]][c])) cur$rows <- c(cur$rows, c)
  }
  if (length(cur$rows) > 0 || length(gs) == 0) gs[[length(gs) + 1]] <- cur
  gs
}

slope_se <- function(fit, term, df) {
  if (df <= 0) return(0)
  co <- summary(fit)$coefficients
  if (!(term %in% rownames(co))) return(0)
  se <- co[term, 2]
  if (is.na(se) || se < 1e-12) 0 else se
}

prob_part <- function(t, df, fmt) if (abs(t) > 1 && df > 0) hsprintf(fmt, 2 * pt(-abs(t), df)) else "\n"

line_of <- function(x, y) {
  n <- length(x); df <- n - 2
  v <- function(a) if (n > 1) var(a) else 0
  cv <- if (n > 1) cov(x, y) else 0
  if (n == 0) return(list(df = df, mx = 0, my = 0, vx = 0, vy = 0, cv = 0, r = 0, a = 0, b = 0, sb = 0, t = 0))
  b <- 0; a <- mean(y); sb <- 0; r <- 0
  if (n > 1 && var(x) > 0) {
    fit <- lm(y ~ x); b <- coef(fit)[["x"]]; a <- coef(fit)[[1]]; sb <- slope_se(fit, "x", df)
    if (var(y) > 0) r <- cor(x, y)
  }
  if (a > 999999) a <- 0
  list(df = df, mx = mean(x), my = mean(y), vx = v(x), vy = v(y), cv = cv, r = r, a = a, b = b, sb = sb,
       t = if (sb > 0) b / sb else 0)
}

regr_report <- function(tab, xv, yv, gvars, first, last, name = "DATA") {
  gs <- form_groups(tab, gvars, xv, yv, first, last)
  k <- length(gs)
  x <- tab$cols[[xv]]; y <- tab$cols[[yv]]
  rows <- unlist(lapply(gs, function(g) g$rows))
  g <- factor(unlist(lapply(seq_len(k), function(i) rep(i, length(gs[[i]]$rows)))))
  X <- x[rows]; Y <- y[rows]; N <- length(rows)
  rule <- paste0(" ", strrep("-", 74), "\n")
  o <- paste0(hsprintf("\n          Data file : \016%s\024\n", name), hsprintf("          Title : %s\n\n", tab$title),
              "          Function : REGR\n", hsprintf("          Data case no. %d to %d\n\n", first, last),
              "          REGRESSION\n",
              hsprintf("          X-variable %3d  %s\n", xv, tab$vars[[xv]]$desc),
              hsprintf("          Y-variable %3d  %s\n", yv, tab$vars[[yv]]$desc),
              "          Group variables", paste(hsprintf(" %3d", gvars), collapse = ""), "\n\n\n")
  lines <- lapply(gs, function(gr) line_of(x[gr$rows], y[gr$rows]))
  tot <- line_of(X, Y)

  # Within: the common slope of parallel lines.
  wdf <- N - k - 1
  rx <- if (k > 1) resid(lm(X ~ g)) else X - mean(X)
  ry <- if (k > 1) resid(lm(Y ~ g)) else Y - mean(Y)
  den <- function(ss) if (N - k > 0) ss / (N - k) else 0
  w <- list(df = wdf, vx = den(sum(rx^2)), vy = den(sum(ry^2)), cv = den(sum(rx * ry)), r = 0, b = 0, sb = 0)
  if (sum(rx^2) > 0) {
    par <- if (k > 1) lm(Y ~ g + X) else lm(Y ~ X)
    w$b <- coef(par)[["X"]]; w$sb <- slope_se(par, "X", wdf)
    if (sum(ry^2) > 0) w$r <- cor(rx, ry)
  }
  w$t <- if (w$sb > 0) w$b / w$sb else 0

  # Between: the line through the group means, weighted by the counts.
  nb <- sapply(gs, function(gr) length(gr$rows))
  xb <- sapply(gs, function(gr) if (length(gr$rows)) mean(x[gr$rows]) else 0)
  yb <- sapply(gs, function(gr) if (length(gr$rows)) mean(y[gr$rows]) else 0)
  ms <- function(a, b) if (k > 1) sum(nb * (a - sum(nb * a) / N) * (b - sum(nb * b) / N)) / (k - 1) else 0
  bt <- list(df = k - 2, vx = ms(xb, xb), vy = ms(yb, yb), cv = ms(xb, yb), r = 0, b = 0, sb = 0)
  if (bt$vx > 0) {
    fit <- lm(yb ~ xb, weights = nb); bt$b <- coef(fit)[["xb"]]; bt$sb <- slope_se(fit, "xb", k - 2)
  }
  if (bt$vx > 0 && bt$vy > 0) bt$r <- bt$cv / sqrt(bt$vx * bt$vy)
  bt$t <- if (bt$sb > 0) bt$b / bt$sb else 0

  o <- paste0(o, "   From     To   DF      X-BAR      Y-BAR      VAR.x      VAR.y       COVAR \n", rule)
  for (i in seq_len(k)) {
    l <- lines[[i]]
    o <- paste0(o, hsprintf("  %5d %6d%5d%11.2f%11.2f%11.2f%11.2f%12.2f\n", gs[[i]]$from, gs[[i]]$to, l$df,
                            l$mx, l$my, l$vx, l$vy, l$cv))
  }
  o <- paste0(o, rule, hsprintf("  Total       %5d%11.2f%11.2f%11.2f%11.2f%12.2f\n", tot$df, tot$mx, tot$my, tot$vx, tot$vy, tot$cv),
              hsprintf("  Within Gr   %5d                      %11.2f%11.2f%12.2f\n", w$df, w$vx, w$vy, w$cv),
              hsprintf("  Between Gr  %5d                      %11.2f%11.2f%12.2f\n\n\n", bt$df, bt$vx, bt$vy, bt$cv))
  o <- paste0(o, "   From     To   DF         r         a         b      s.b       t       P% \n", rule)
  for (i in seq_len(k)) {
    l <- lines[[i]]
    o <- paste0(o, hsprintf("  %5d %6d%5d%10.4f%10.4f%10.4f%9.4f%8.4f", gs[[i]]$from, gs[[i]]$to, l$df, l$r, l$a,
                            l$b, l$sb, l$t), prob_part(l$t, l$df, "%9.3f\n"))
  }
  o <- paste0(o, rule,
              hsprintf("  Total       %5d%10.4f%10.4f%10.4f%9.4f%8.4f", tot$df, tot$r, tot$a, tot$b, tot$sb, tot$t),
              prob_part(tot$t, tot$df, "%9.3f\n"),
              hsprintf("  Within      %5d%10.4f          %10.4f%9.4f%8.4f", w$df, w$r, w$b, w$sb, w$t),
              prob_part(w$t, w$df, "%9.3f\n"),
              hsprintf("  Between     %5d%10.4f          %10.4f%9.4f%8.4f", bt$df, bt$r, bt$b, bt$sb, bt$t),
              prob_part(bt$t, bt$df, "%9.3f\n"))

  # The tests: residual sums of squares of the nested models.
  rss <- function(f) sum(resid(f)^2)
  rss_t <- if (N > 0 && var(X) > 0) rss(lm(Y ~ X)) else sum((Y - mean(Y))^2)
  rss_sep <- sum(sapply(gs, function(gr) {
    a <- x[gr$rows]; b <- y[gr$rows]
    if (length(a) > 1 && var(a) > 0) rss(lm(b ~ a)) else sum((b - mean(b))^2)
  }))
  rss_w <- if (sum(rx^2) > 0) sum(ry^2) - sum(rx * ry)^2 / sum(rx^2) else 0
  if (k > 1 && N - 2 * k > 0 && sum(rx^2) > 0) {
    # The same figures through anova() of the nested models.
    m0 <- lm(Y ~ X); m1 <- lm(Y ~ g + X); m2 <- lm(Y ~ g * X)
    stopifnot(abs(anova(m0, m2)$"Sum of Sq"[2] - (rss_t - rss_sep)) < 1e-8,
              abs(anova(m0, m1)$"Sum of Sq"[2] - (rss_t - rss_w)) < 1e-8,
              abs(anova(m1, m2)$"Sum of Sq"[2] - (rss_w - rss_sep)) < 1e-8)
    fs <- c(anova(m0, m2)$F[2], anova(m0, m1)$F[2], anova(m1, m2)$F[2])
    ps <- c(anova(m0, m2)$"Pr(>F)"[2], anova(m0, m1)$"Pr(>F)"[2], anova(m1, m2)$"Pr(>F)"[2])
  }
  msf <- function(ss, df) if (df > 0) max(ss, 0) / df else 0
  ms1 <- msf(rss_w, N - k - 1); ms2 <- msf(rss_sep, N - 2 * k)
  fline <- function(src, df, ss, err, i, edf) {
    m <- msf(ss, df); f <- if (err > 0) m / err else 0
    p <- if (f > 1) { if (exists("ps")) stopifnot(abs(f - fs[i]) < 1e-6 * f); hsprintf("%8.3f\n", 1 - pf(f, df, edf)) } else "\n"
    paste0(hsprintf("       %-20s%7d%11.3f%12.3f%8.2f", src, df, max(ss, 0), m, f), p)
  }
  arule <- paste0("      ", strrep("-", 68), "\n")
  o <- paste0(o, "\n\n\n\n             TEST FOR DIFFERENCES BETWEEN LEVEL REGRESSIONS\n",
              "\n\n             A N A L Y S I S    O F    V A R I A N C E    T A B L E\n\n",
              "                        Degrees of     Sum of        Mean     F\n",
              "       Source              Freedom    Squares      Square   Value    Prob\n", arule,
              fline("Differences", 2 * k - 2, rss_t - rss_sep, ms2, 1, N - 2 * k),
              fline("Differences in level", k - 1, rss_t - rss_w, ms1, 2, N - k - 1),
              hsprintf("       %-20s%7d%11.3f%12.3f\n", "Error", N - k - 1, max(rss_w, 0), ms1),
              fline("Differences in angle", k - 1, rss_w - rss_sep, ms2, 3, N - 2 * k),
              hsprintf("       %-20s%7d%11.3f%12.3f\n", "Error", N - 2 * k, rss_sep, ms2), arule, "\n")
  paste0(o, "\014")
}

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/regr", dir, "data.tab"))
  dir.create(file.path("tests/e2e/regr", dir, "expected"), showWarnings = FALSE)
  write_report(regr_report(tab, ...), file.path("tests/e2e/regr", dir, "expected", "REPORT.TXT"))
}

case("groups", xv = 2, yv = 3, gvars = c(1, 5), first = 1, last = 18)
case("single_cases", xv = 2, yv = 3, gvars = 1, first = 1, last = 4)
case("perfect_line", xv = 2, yv = 3, gvars = 1, first = 1, last = 6)
case("wheat", xv = 2, yv = 6, gvars = 3, first = 1, last = 12)
